// The precise ephemeris and the places the displays take from it.
#include "precise/precise_ephemeris.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "ephemeris/comet_orbits.h"
#include "ephemeris/sun_planets.h"
#include "precise/delta_t.h"
#include "precise/precise_magnitudes.h"
#include "precise/precise_moon.h"
#include "precise/precise_rise_set.h"

// The comet file's check of each orbit finds its moments among the instants kept.
static_assert(ORBIT_CHECK_MOMENTS < PreciseEphemeris::INSTANTS_KEPT);

PreciseEphemeris::PreciseEphemeris(const std::vector<AstrometricStar>& stars)
    : comets_(comet_frame(CATALOGUE_EQUINOX)) {
    precise_stars_.set_catalogue(stars);
}

const PreciseInstant& PreciseEphemeris::instant(DayNumber d) const {
    // The one asked last is tried first; the oldest gives way to a new one.
    PreciseInstant* const kept = instants_;
    if (instants_filled_ > 0 && kept[last_instant_].day_number == d) return kept[last_instant_];
    for (int i = 0; i < instants_filled_; ++i)
        if (kept[i].day_number == d) return kept[last_instant_ = i];
    last_instant_ = next_instant_;
    next_instant_ = (next_instant_ + 1) % INSTANTS_KEPT;
    if (instants_filled_ < INSTANTS_KEPT) ++instants_filled_;
    make_precise_instant(d, kept[last_instant_], nullptr, &earth_);
    return kept[last_instant_];
}

void PreciseEphemeris::place_of(int body, const Observer& observer, DayNumber d,
                                ApparentPlace& p) const {
    const PreciseInstant& now = instant(d);
    if (body == BODY_MOON)
        precise_moon_place(now, &observer, p);
    else
        precise_planet_place(body, now, &observer, p);
}

const StarTransform& PreciseEphemeris::star_transform(DayNumber d) const {
    if (!stars_filled_ || stars_day_ != d) {
        make_star_transform(instant(d), CATALOGUE_EQUINOX, stars_);
        stars_day_ = d;
        stars_filled_ = true;
    }
    return stars_;
}

// A heliocentric GCRS vector in the ecliptic and equinox of the day number:
// longitude (degrees 0..360), distance in the ecliptic plane, height.
void PreciseEphemeris::ecliptic_of_date(DayNumber d, const double gcrs[3], double& longitude,
                                        double& projected, double& height) const {
    if (!ecliptic_filled_ || ecliptic_day_ != d) {
        eraEcm06(2451545.0, instant(d).tt, ecliptic_);
        ecliptic_day_ = d;
        ecliptic_filled_ = true;
    }
    double v[3];
    eraRxp(ecliptic_, const_cast<double*>(gcrs), v);
    longitude = eraAnp(std::atan2(v[1], v[0])) * ERFA_DR2D;
    projected = std::hypot(v[0], v[1]);
    height = v[2];
}

void PreciseEphemeris::heliocentric_now(int body, DayNumber d, double pos[3]) const {
    const PreciseInstant& now = instant(d);
    if (body == BODY_EARTH) {
        for (int i = 0; i < 3; ++i) pos[i] = now.earth_helio[0][i];
    } else if (!planet_heliocentric(body, now.tt, pos)) {
        pos[0] = pos[1] = pos[2] = 0.0;
    }
}

double PreciseEphemeris::greenwich_sidereal_time(double, DayNumber d) const {
    return apparent_sidereal_time(instant(d));   // apparent, of the moment
}

void PreciseEphemeris::body_sky_place(int body, const Observer& observer, DayNumber d, double& ra,
                                      double& dec, double& phase) const {
    ApparentPlace p;
    place_of(body, observer, d, p);
    ra = p.ra;
    dec = p.dec;
    phase = p.phase;
}

void PreciseEphemeris::comet_sky_place(const CometRecord& comet, const Observer& observer,
                                       DayNumber d, double& ra, double& dec) const {
    ApparentPlace p;
    precise_comet_place(comet, instant(d), &observer, p, comets_);
    ra = p.ra;
    dec = p.dec;
}

void PreciseEphemeris::star_sky_place(double ra, double dec, DayNumber d, double& out_ra,
                                      double& out_dec) const {
    star_place(star_transform(d), ra, dec, out_ra, out_dec);
}

void PreciseEphemeris::catalogue_star_place(int record_index, double ra, double dec,
                                            const Observer& observer, DayNumber d,
                                            double& out_ra, double& out_dec) const {
    if (record_index < 0 || static_cast<std::size_t>(record_index) >= precise_stars_.size()) {
        star_place(star_transform(d), ra, dec, out_ra, out_dec);
        return;
    }
    if (!precise_filled_ || precise_day_ != d || precise_observer_.latitude != observer.latitude ||
        precise_observer_.longitude != observer.longitude ||
        precise_observer_.height != observer.height) {
        StarReductionContext context;
        make_star_reduction_context(instant(d), &observer, context);
        precise_stars_.reduce(context, precise_ra_, precise_dec_);
        precise_day_ = d;
        precise_observer_ = observer;
        precise_filled_ = true;
    }
    out_ra = precise_ra_[record_index];
    out_dec = precise_dec_[record_index];
}

void PreciseEphemeris::star_catalogue_place(double ra, double dec, DayNumber d, double& out_ra,
                                            double& out_dec) const {
    mean_place(star_transform(d), ra, dec, out_ra, out_dec);
}

void PreciseEphemeris::body_orbit_place(int body, DayNumber d, double& longitude,
                                        double& radius) const {
    double pos[3], projected, height;
    heliocentric_now(body, d, pos);
    ecliptic_of_date(d, pos, longitude, projected, height);
    radius = vector_length(pos);
}

double PreciseEphemeris::body_orbit_height(int body, DayNumber d) const {
    double pos[3], longitude, projected, height;
    heliocentric_now(body, d, pos);
    ecliptic_of_date(d, pos, longitude, projected, height);
    return height;
}

void PreciseEphemeris::comet_orbit_place(const CometRecord& comet, DayNumber d, double& longitude,
                                         double& radius, double& height) const {
    double pos[3];
    comet_heliocentric(comet, comets_, instant(d).tt, pos);
    ecliptic_of_date(d, pos, longitude, radius, height);
}

void PreciseEphemeris::body_distances(int body, const Observer& observer, DayNumber d,
                                      double& sun_distance, double& earth_distance) const {
    if (body == BODY_EARTH) {
        sun_distance = vector_length(instant(d).earth_helio[0]);
        earth_distance = 0.0;
        return;
    }
    ApparentPlace p;
    place_of(body, observer, d, p);
    sun_distance = p.sun_distance;
    earth_distance = p.distance;
}

double PreciseEphemeris::body_magnitude(int body, const Observer& observer, DayNumber d) const {
    if (body == BODY_EARTH) return NO_MAGNITUDE;
    ApparentPlace p;
    place_of(body, observer, d, p);
    return precise_magnitude(body, p, decimal_year_of_jd(instant(d).tt + 2451545.0));
}

void PreciseEphemeris::comet_distances(const CometRecord& comet, const Observer& observer,
                                       DayNumber d, double& sun_distance,
                                       double& earth_distance) const {
    ApparentPlace p;
    precise_comet_place(comet, instant(d), &observer, p, comets_);
    sun_distance = p.sun_distance;
    earth_distance = p.distance;
}

double PreciseEphemeris::comet_magnitude(const CometRecord& comet, const Observer& observer,
                                         DayNumber d) const {
    double s, e;
    comet_distances(comet, observer, d, s, e);
    return COMET_ABSOLUTE_MAGNITUDE + 5.0 * std::log10(e) + COMET_ACTIVITY_FACTOR * std::log10(s);
}

RiseSet PreciseEphemeris::body_rise_set(int body, int month, int day, int year,
                                        const CivilZone& zone, const Observer& observer,
                                        double local_hours) const {
    return precise_rise_set(body, month, day, year, zone, observer.latitude,
                            observer.longitude, local_hours, &earth_);
}
