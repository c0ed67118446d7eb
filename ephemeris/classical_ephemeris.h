// The classical ephemeris: the mean elements of the epoch 1980.0 of
// sun_planets.h, moon.h and comet_orbits.h, places of date by
// ecliptic_to_equatorial, the stars as catalogued, geocentric for every
// observer, the classical sidereal time and rise and set times.
#pragma once
#include "ephemeris/comet_orbits.h"
#include "ephemeris/ephemeris.h"

class ClassicalEphemeris final : public Ephemeris {
public:
    const char* name() const override { return "Classical 1980.0"; }
    bool moves_stars() const override { return false; }
    double greenwich_sidereal_time(double gmt_hours, DayNumber day_number) const override;

    void body_sky_place(int body, const Observer& observer, DayNumber day_number, double& ra,
                        double& dec, double& phase) const override;
    void comet_sky_place(const CometRecord& comet, const Observer& observer, DayNumber day_number,
                         double& ra, double& dec) const override;
    void star_sky_place(double ra, double dec, DayNumber day_number, double& out_ra,
                        double& out_dec) const override;
    void star_catalogue_place(double ra, double dec, DayNumber day_number, double& out_ra,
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

private:
    // The Earth of the last day number and the comets' constants: the same
    // results as without them, computed once a day number or once a record.
    mutable CometCache cache_;
};
