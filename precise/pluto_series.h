// Pluto's heliocentric position by the periodic terms of J. Meeus,
// Astronomical Algorithms (2nd ed., 1998), chapter 37 (Table 37.A), a fit to
// the numerical integration DE200, valid from 1885 to 2099.
#pragma once

constexpr double PLUTO_SERIES_FIRST_YEAR = 1885.0;
constexpr double PLUTO_SERIES_LAST_YEAR = 2099.0;

// Heliocentric ecliptic longitude and latitude (degrees) and radius vector
// (AU), referred to the mean ecliptic and equinox of J2000.0, for a Julian
// date of Terrestrial Time. Outside the valid years the series still gives a
// finite position, of declining accuracy.
void pluto_heliocentric(double jd_tt, double& longitude, double& latitude, double& radius);
