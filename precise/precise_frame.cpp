// The frame of the precise ephemeris, from ERFA: the Earth by eraEpv00,
// precession IAU 2006 with the nutation IAU 2000B (eraPn06 with eraNut00b:
// within 1 mas of eraPnm06a's IAU 2000A over 1995-2050 and a few mas over
// the two centuries, at a twentieth of its cost), apparent sidereal time by
// eraGst06 with the same matrix, Delta T by Espenak and Meeus.
#include "precise/precise_frame.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "precise/delta_t.h"

namespace {

constexpr double J2000 = 2451545.0;
// The Moon's mass over the Sun's, and the Sun's and the Earth's together
// (k^2 (1 + m), AU^3/day^2), for the Earth's acceleration.
constexpr double MOON_SUN_MASS_RATIO = 3.69e-8;
constexpr double SUN_EARTH_GM = 0.01720209895 * 0.01720209895 * (1.0 + 3.003e-6);

void earth_at(double tt, double helio[2][3], double bary[2][3], EarthNode* cached) {
    EarthNode own;
    EarthNode& node = cached ? *cached : own;
    double node_tt = std::floor(tt + 0.5);
    if (node_tt != node.tt) {
        double pb[2][3], moon[2][3];
        eraEpv00(J2000, node_tt, node.helio, pb);
        eraMoon98(J2000, node_tt, moon);
        double r = vector_length(node.helio[0]), m = vector_length(moon[0]);
        for (int i = 0; i < 3; ++i) {
            node.acceleration[i] = -SUN_EARTH_GM * node.helio[0][i] / (r * r * r) +
                                   0.01720209895 * 0.01720209895 * MOON_SUN_MASS_RATIO *
                                       moon[0][i] / (m * m * m);
            node.bary_offset[0][i] = pb[0][i] - node.helio[0][i];
            node.bary_offset[1][i] = pb[1][i] - node.helio[1][i];
        }
        node.tt = node_tt;
    }
    const double dt = tt - node.tt;
    for (int i = 0; i < 3; ++i) {
        helio[0][i] = node.helio[0][i] + node.helio[1][i] * dt + 0.5 * node.acceleration[i] * dt * dt;
        helio[1][i] = node.helio[1][i] + node.acceleration[i] * dt;
        bary[0][i] = helio[0][i] + node.bary_offset[0][i];
        bary[1][i] = helio[1][i] + node.bary_offset[1][i];
    }
}

void finish(PreciseInstant& out, const PreciseInstant* frame_from, EarthNode* node) {
    earth_at(out.tt, out.earth_helio, out.earth_bary, node);
    if (frame_from) {
        eraCr(const_cast<double(*)[3]>(frame_from->npb), out.npb);
    } else {
        double dpsi, deps, epsa, rb[3][3], rp[3][3], rbp[3][3], rn[3][3];
        eraNut00b(J2000, out.tt, &dpsi, &deps);
        eraPn06(J2000, out.tt, dpsi, deps, &epsa, rb, rp, rbp, rn, out.npb);
    }
    out.gast = eraGst06(J2000, out.ut, J2000, out.tt, out.npb);
}

// Day number of 1 January of a year by the program's count.
double first_of_year(int year) {
    const long l = year - 1980L;
    const long leap = l >= 0 ? (l + 3) / 4 : -((-l) / 4);
    return 365.0 * l + leap + 1.0;
}

bool skipped_century(int year) { return year % 100 == 0 && year % 400 != 0; }

constexpr int CENTURY_SEARCH = 400;   // centuries either way of 1980

}  // namespace

double true_day_number(DayNumber d) {
    // Before 1901: one day less counted for each skipped century year from
    // the date's year to 1979; from 2101: one more for each from 1980 on.
    double shift = 0.0;
    for (int k = 0, y = 1900; k < CENTURY_SEARCH && d < first_of_year(y + 1); ++k, y -= 100)
        if (skipped_century(y)) shift += 1.0;
    for (int k = 0, y = 2100; k < CENTURY_SEARCH && d >= first_of_year(y + 1); ++k, y += 100)
        if (skipped_century(y)) shift -= 1.0;
    return d + shift;
}

DayNumber program_day_number(double true_day) {
    DayNumber d = true_day;
    for (int step = 0; step < 3; ++step) d = true_day - (true_day_number(d) - d);
    // At each shift the program's count leaves out one day number (the day
    // after 31 December of the century year maps on the next one); of the two
    // that give the true day, the later is the real date.
    for (int k = 2; k >= -2; --k)
        if (true_day_number(d + k) == true_day) return d + k;
    return d;
}

void make_precise_instant(DayNumber day_number, PreciseInstant& out,
                          const PreciseInstant* frame_from, EarthNode* node) {
    out.day_number = day_number;
    out.ut = true_day_number(day_number) - DAY_OF_J2000;
    out.delta_t = delta_t_seconds(decimal_year_of_jd(J2000 + out.ut));
    out.tt = out.ut + out.delta_t / 86400.0;
    finish(out, frame_from, node);
}

void make_precise_instant_tt(double jd_tt, PreciseInstant& out, EarthNode* node) {
    out.tt = jd_tt - J2000;
    out.delta_t = delta_t_seconds(decimal_year_of_jd(jd_tt));
    out.ut = out.tt - out.delta_t / 86400.0;
    out.day_number = program_day_number(out.ut + DAY_OF_J2000);
    finish(out, nullptr, node);
}

void observer_position(const PreciseInstant& instant, const Observer& observer, double pos[3]) {
    double itrs[3];
    if (eraGd2gc(ERFA_WGS84, -observer.longitude * ERFA_DD2R, observer.latitude * ERFA_DD2R,
                 observer.height, itrs) != 0) {
        pos[0] = pos[1] = pos[2] = 0.0;
        return;
    }
    // Turn the terrestrial vector by apparent sidereal time into the true
    // equator of date (polar motion neglected), then back to GCRS axes.
    double c = std::cos(instant.gast), s = std::sin(instant.gast);
    double tod[3] = {(itrs[0] * c - itrs[1] * s) / ERFA_DAU,
                     (itrs[0] * s + itrs[1] * c) / ERFA_DAU, itrs[2] / ERFA_DAU};
    eraTrxp(const_cast<double(*)[3]>(instant.npb), tod, pos);
}

void observer_velocity(const PreciseInstant& instant, const double pos[3], double vel[3]) {
    // The Earth turns about the celestial pole of date (the third row of the
    // precession-nutation matrix) once a sidereal day.
    constexpr double SPIN = 2.0 * ERFA_DPI * 1.00273781191135448;   // radians a UT day
    const double* pole = instant.npb[2];
    vel[0] = SPIN * (pole[1] * pos[2] - pole[2] * pos[1]);
    vel[1] = SPIN * (pole[2] * pos[0] - pole[0] * pos[2]);
    vel[2] = SPIN * (pole[0] * pos[1] - pole[1] * pos[0]);
}

void aberrate(const PreciseInstant& instant, const double direction[3], double out[3],
              const double* observer_vel, bool annual) {
    double unit[3], v[3], r;
    eraPn(const_cast<double*>(direction), &r, unit);
    for (int i = 0; i < 3; ++i)
        v[i] = ((annual ? instant.earth_bary[1][i] : 0.0) + (observer_vel ? observer_vel[i] : 0.0)) *
               LIGHT_DAYS_PER_AU;
    double v2 = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    double bm1 = std::sqrt(1.0 - v2);
    double sun_distance = vector_length(instant.earth_helio[0]);
    eraAb(unit, v, sun_distance, bm1, out);
}

void true_equatorial(const PreciseInstant& instant, const double gcrs[3], double& ra, double& dec) {
    double tod[3], theta, phi;
    eraRxp(const_cast<double(*)[3]>(instant.npb), const_cast<double*>(gcrs), tod);
    eraC2s(tod, &theta, &phi);
    ra = eraAnp(theta) * ERFA_DR2D / 15.0;
    dec = phi * ERFA_DR2D;
}

double apparent_sidereal_time(const PreciseInstant& instant) {
    return eraAnp(instant.gast) * ERFA_DR2D / 15.0;
}

double apparent_local_sidereal_time(const PreciseInstant& instant, double longitude) {
    return eraAnp(instant.gast - longitude * ERFA_DD2R) * ERFA_DR2D / 15.0;
}

void precise_horizontal(const PreciseInstant& instant, const Observer& observer, double ra,
                        double dec, double& altitude, double& azimuth) {
    double ha = instant.gast - observer.longitude * ERFA_DD2R - ra * 15.0 * ERFA_DD2R;
    double az, el;
    eraHd2ae(ha, dec * ERFA_DD2R, observer.latitude * ERFA_DD2R, &az, &el);
    altitude = el * ERFA_DR2D;
    azimuth = az * ERFA_DR2D;
}

double vector_length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

double vector_angle(const double a[3], const double b[3]) {
    return eraSepp(const_cast<double*>(a), const_cast<double*>(b));
}
