// The series of the lunar solution ELP 2000-82B, truncated by
// tools/make_elp82b.py: the Moon's geocentric longitude and latitude (arc
// seconds) and distance (km) in the mean ecliptic and equinox of date, each
// the sum over n = 0..2 of t^n times terms A sin(phi(t)), t in Julian
// centuries of TDB from J2000.0. The main problem's phases are polynomials
// of degree four in t, the perturbations' of degree one.
#pragma once

struct Elp82bMainTerm {
    double a;
    double phase[5];
};

struct Elp82bTerm {
    double a, b, c;   // A sin(b + c t)
};

struct Elp82bSeries {
    const Elp82bMainTerm* main;
    int main_count;
    const Elp82bTerm* terms;
    int count;
};

constexpr int ELP82B_POWERS = 3;

// Longitude, latitude, distance.
extern const Elp82bSeries ELP82B_SERIES[3][ELP82B_POWERS];
