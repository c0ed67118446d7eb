// The ephemeris in use, classical (the default) or precise, and the places
// every display, table, pick and find take from it: right ascension and
// declination of date of the bodies, comets and catalogue stars. In the
// classical mode each is exactly the classical computation (ecliptic
// position, then ecliptic_to_equatorial; stars as catalogued).
#pragma once
#include "ephemeris/comet_record.h"
#include "services/civil_time.h"

enum EphemerisMode : int { EPHEMERIS_CLASSICAL = 0, EPHEMERIS_PRECISE = 1 };

// Chosen once at start-up by the program.
void set_ephemeris_mode(EphemerisMode mode);
EphemerisMode ephemeris_mode();
bool precise_ephemeris();
// The observer the precise places are topocentric for (latitude, longitude
// positive west); the program sets it from the settings before each display.
void set_ephemeris_observer(double latitude, double longitude);

// A body (BodyId, not the Earth): right ascension (hours), declination and
// the phase value the displays draw and print (a planet's phase angle, the
// Moon's elongation; 180 for the Sun where sun_phase asks for it).
void body_sky_place(int body, DayNumber day_number, double& ra, double& dec, double& phase);
void comet_sky_place(const CometRecord& comet, DayNumber day_number, double& ra, double& dec);
// A catalogue star's place for the moment, and back from a place of the
// moment to the catalogue's frame (both unchanged in the classical mode).
void star_sky_place(double ra, double dec, DayNumber day_number, double& out_ra, double& out_dec);
void star_catalogue_place(double ra, double dec, DayNumber day_number, double& out_ra,
                          double& out_dec);

// The orbit views: a planet's (BodyId 1..9, the Earth too) heliocentric
// ecliptic longitude (degrees 0..360) and distance from the Sun (AU), its
// height above the ecliptic (AU), and a comet's longitude, distance projected
// on the ecliptic and height. Classical: orbit_position, planet_position and
// comet_orbit_position; precise: the geometric heliocentric positions of the
// moment in the ecliptic and equinox of date.
void body_orbit_place(int body, DayNumber day_number, double& longitude, double& radius);
double body_orbit_height(int body, DayNumber day_number);
void comet_orbit_place(const CometRecord& comet, DayNumber day_number, double& longitude,
                       double& radius, double& height);

// The precise counterparts of body_magnitude, body_distances,
// comet_magnitude, comet_distances and greenwich_sidereal_time, which turn
// to them in the precise mode.
double precise_body_magnitude(int body, DayNumber day_number);
void precise_body_distances(int body, DayNumber day_number, double& sun_distance,
                            double& earth_distance);
double precise_comet_magnitude(const CometRecord& comet, DayNumber day_number);
void precise_comet_distances(const CometRecord& comet, DayNumber day_number,
                             double& sun_distance, double& earth_distance);
double precise_sidereal_time(DayNumber day_number);
