// The ephemeris: what computes the places of the Sun, the Moon, the planets,
// the comets and the catalogue stars for an observer and an instant. The
// program chooses one at start-up (the classical methods of the epoch 1980.0,
// ClassicalEphemeris, or the precise ones, PreciseEphemeris) and hands it to
// every display, table, pick and find, which ask it for the places they show.
// An ephemeris keeps only caches of its own, each keyed by all its result
// depends on: two ephemerides asked in turn give each its own answer.
//
// Units as everywhere: right ascension and sidereal time in hours 0..24,
// angles in degrees, distances in AU, longitude positive west; the instant is
// a day number (UT) with, where the classical formulas want it, the GMT hours
// of that day.
#pragma once
#include "ephemeris/angles.h"
#include "ephemeris/comet_record.h"
#include "ephemeris/rise_set.h"
#include "services/civil_time.h"
#include "timecal/civil_zone.h"

// Where the places are seen from: height in metres.
struct Observer {
    double latitude = 0.0, longitude = 0.0, height = 0.0;
};

class Ephemeris {
public:
    virtual ~Ephemeris() = default;

    // What the help page shows of it.
    virtual const char* name() const = 0;
    // Whether a star's place of the moment differs from its catalogue place
    // (the classical methods draw the stars as catalogued).
    virtual bool moves_stars() const = 0;

    // Greenwich sidereal time of the moment (hours 0..24).
    virtual double greenwich_sidereal_time(double gmt_hours, DayNumber day_number) const = 0;
    // The observer's half of the horizontal coordinates for the moment.
    ObserverFrame observer_frame(const Observer& observer, DayNumber day_number,
                                 double gmt_hours) const {
        return ::observer_frame(observer.latitude,
                                local_sidereal_time(greenwich_sidereal_time(gmt_hours, day_number),
                                                    observer.longitude));
    }

    // A body (BodyId, not the Earth): right ascension, declination and the
    // phase value the displays draw and print (a planet's phase angle, the
    // Moon's elongation).
    virtual void body_sky_place(int body, const Observer& observer, DayNumber day_number,
                                double& ra, double& dec, double& phase) const = 0;
    virtual void comet_sky_place(const CometRecord& comet, const Observer& observer,
                                 DayNumber day_number, double& ra, double& dec) const = 0;
    // A catalogue star's place of the moment, and back from a place of the
    // moment to the catalogue's frame.
    virtual void star_sky_place(double ra, double dec, DayNumber day_number, double& out_ra,
                                double& out_dec) const = 0;
    virtual void star_catalogue_place(double ra, double dec, DayNumber day_number, double& out_ra,
                                      double& out_dec) const = 0;
    // The star file's record `record_index` (a star or deep-sky object at
    // `ra`, `dec` in the file) at its place of the moment for the observer:
    // the precise ephemeris reduces its full-precision record where it has
    // one; otherwise, as star_sky_place.
    virtual void catalogue_star_place(int record_index, double ra, double dec,
                                      const Observer& observer, DayNumber day_number,
                                      double& out_ra, double& out_dec) const {
        (void)record_index;
        (void)observer;
        star_sky_place(ra, dec, day_number, out_ra, out_dec);
    }

    // The orbit views: a planet's (BodyId 1..9, the Earth too) heliocentric
    // ecliptic longitude (0..360) and distance from the Sun, its height above
    // the ecliptic, and a comet's longitude, distance projected on the
    // ecliptic and height.
    virtual void body_orbit_place(int body, DayNumber day_number, double& longitude,
                                  double& radius) const = 0;
    virtual double body_orbit_height(int body, DayNumber day_number) const = 0;
    virtual void comet_orbit_place(const CometRecord& comet, DayNumber day_number,
                                   double& longitude, double& radius, double& height) const = 0;

    // Distances from the Sun and from the observer, and visual magnitudes.
    virtual void body_distances(int body, const Observer& observer, DayNumber day_number,
                                double& sun_distance, double& earth_distance) const = 0;
    virtual double body_magnitude(int body, const Observer& observer,
                                  DayNumber day_number) const = 0;
    virtual void comet_distances(const CometRecord& comet, const Observer& observer,
                                 DayNumber day_number, double& sun_distance,
                                 double& earth_distance) const = 0;
    virtual double comet_magnitude(const CometRecord& comet, const Observer& observer,
                                   DayNumber day_number) const = 0;

    // The Rise/Set Times row of a body for a local date and the local time
    // now (hours).
    virtual RiseSet body_rise_set(int body, int month, int day, int year, const CivilZone& zone,
                                  const Observer& observer, double local_hours) const = 0;
};
