// The precise ephemeris behind the interface of every display: apparent
// places of date of the bodies, comets and catalogue stars, topocentric for
// the observer, from the precise frame (precise_frame.h) and its modules;
// apparent sidereal time; the orbit views from the geometric heliocentric
// positions of the moment in the ecliptic and equinox of date; magnitudes of
// precise_magnitudes.h and rise and set of precise_rise_set.h.
#pragma once
#include "ephemeris/ephemeris.h"
#include "precise/precise_comets.h"
#include "precise/precise_frame.h"
#include "precise/precise_planets.h"
#include "precise/precise_stars.h"
#include "precise/star_reduction.h"

class PreciseEphemeris final : public Ephemeris {
public:
    // `stars`: the star file's objects at full precision, in its order
    // (none: every star from its star-file place).
    explicit PreciseEphemeris(const std::vector<AstrometricStar>& stars = {});

    const char* name() const override { return "Precise (ERFA)"; }
    bool moves_stars() const override { return true; }
    double greenwich_sidereal_time(double gmt_hours, DayNumber day_number) const override;

    void body_sky_place(int body, const Observer& observer, DayNumber day_number, double& ra,
                        double& dec, double& phase) const override;
    void comet_sky_place(const CometRecord& comet, const Observer& observer, DayNumber day_number,
                         double& ra, double& dec) const override;
    void star_sky_place(double ra, double dec, DayNumber day_number, double& out_ra,
                        double& out_dec) const override;
    void star_catalogue_place(double ra, double dec, DayNumber day_number, double& out_ra,
                              double& out_dec) const override;
    void catalogue_star_place(int record_index, double ra, double dec, const Observer& observer,
                              DayNumber day_number, double& out_ra,
                              double& out_dec) const override;

    void body_orbit_place(int body, DayNumber day_number, double& longitude,
                          double& radius) const override;
    double body_orbit_height(int body, DayNumber day_number) const override;
    void comet_orbit_place(const CometRecord& comet, DayNumber day_number, double& longitude,
                           double& radius, double& height) const override;

    void body_distances(int body, const Observer& observer, DayNumber day_number,
                        double& sun_distance, double& earth_distance) const override;
    double body_magnitude(int body, const Observer& observer, DayNumber day_number) const override;
    void comet_distances(const CometRecord& comet, const Observer& observer, DayNumber day_number,
                         double& sun_distance, double& earth_distance) const override;
    double comet_magnitude(const CometRecord& comet, const Observer& observer,
                           DayNumber day_number) const override;

    RiseSet body_rise_set(int body, int month, int day, int year, const CivilZone& zone,
                          const Observer& observer, double local_hours) const override;

    // The instant of a day number, from the last few asked: a display
    // computes every object of a frame for the same moment, and the comet
    // file's check of each orbit computes every comet at the same moments
    // (ORBIT_CHECK_MOMENTS, fewer than are kept).
    static constexpr int INSTANTS_KEPT = 48;
    const PreciseInstant& instant(DayNumber day_number) const;

private:
    void place_of(int body, const Observer& observer, DayNumber d, ApparentPlace& place) const;
    const StarTransform& star_transform(DayNumber d) const;
    void ecliptic_of_date(DayNumber d, const double gcrs[3], double& longitude,
                          double& projected, double& height) const;
    void heliocentric_now(int body, DayNumber d, double pos[3]) const;

    // The comet file's frame, the same for the whole run.
    const CometFrame comets_;
    // Caches, each for the last day number asked (and the Earth for its day
    // of TT); the same results as without them.
    mutable EarthNode earth_;
    mutable PreciseInstant instants_[INSTANTS_KEPT];
    mutable int instants_filled_ = 0, last_instant_ = 0, next_instant_ = 0;
    // The full-precision catalogue, reduced whole once per moment and
    // observer, the places kept for every star of the frames that follow.
    StarReducer precise_stars_;
    mutable std::vector<double> precise_ra_, precise_dec_;
    mutable DayNumber precise_day_ = 0.0;
    mutable Observer precise_observer_;
    mutable bool precise_filled_ = false;
    mutable StarTransform stars_;
    mutable DayNumber stars_day_ = 0.0;
    mutable bool stars_filled_ = false;
    mutable double ecliptic_[3][3] = {};
    mutable DayNumber ecliptic_day_ = 0.0;
    mutable bool ecliptic_filled_ = false;
};
