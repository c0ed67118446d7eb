// A star of a catalogue at full precision, as the precise star file gives it
// and the precise reduction takes it.
#pragma once

// ICRS place at the epoch J2000.0.
struct AstrometricStar {
    double ra = 0.0, dec = 0.0;         // degrees
    double pm_ra = 0.0, pm_dec = 0.0;   // mas a year; the one in RA times cos Dec
    double parallax = 0.0;              // mas (0: too far to tell)
    double radial_velocity = 0.0;       // km/s, positive receding
};
