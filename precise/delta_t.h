// Delta T = TT - UT1, the difference between the uniform time of the
// ephemerides and the time kept by the Earth's rotation.
#pragma once

// Seconds, for a decimal year (2000.0 is the start of 2000). The polynomial
// expressions of Espenak and Meeus (Five Millennium Canon of Solar Eclipses,
// NASA/TP-2006-214141, 2006), fitted to the observed values up to 2005 and
// extrapolated after it; valid from -1999 to +3000, with the long-term
// parabola -20 + 32 u^2 outside.
double delta_t_seconds(double year);

// The decimal year of a Julian date (Julian years from J2000.0).
double decimal_year_of_jd(double jd);
