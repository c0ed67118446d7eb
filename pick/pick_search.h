// From a screen point back to the sky or the orbit plane, and the nearest
// star, body or comet to a point by the pick distance.
#pragma once
#include <cstdint>

#include "sky/sky_map_window.h"

#include "catalogue/star_file.h"
#include "ephemeris/comet_record.h"
#include "ephemeris/ephemeris.h"
#include "services/civil_time.h"

constexpr double PICK_LIMIT = 3.0;
constexpr double NOT_FOUND = 999999.99;
constexpr double ORBIT_NO_STAR = 999999.9;

// 0 and the coordinates, or -1 when the point lies outside the picture.
int16_t screen_to_horizon(int16_t x, int16_t y, double horizon_azimuth, double& alt, double& az);
int16_t screen_to_zenith(int16_t x, int16_t y, double zenith_angle, double& alt, double& az);
int16_t screen_to_sky_map(int16_t x, int16_t y, const MapWindow& window, double& ra,
                          double& dec);
int16_t screen_to_orbit_plane(int16_t x, int16_t y, int16_t orbit_scale, double& longitude,
                              double& radius);   // always 0

double sky_pick_distance(double ra0, double dec0, double ra, double dec);
double orbit_pick_distance(double longitude0, double radius0, double longitude, double radius,
                           int16_t orbit_scale);

// Which search wins: a tie between the star and another goes to the star, a
// tie between a body and a comet to the comet. Missing candidates count as
// NOT_FOUND. 0 none, 1 star, 2 body, 3 comet.
int16_t choose_candidate(bool star, double star_distance, bool body, double body_distance,
                         bool comet, double comet_distance);

// Where a chosen body or comet is.
struct PickPosition {
    double ra = 0, dec = 0, orbit_longitude = 0, orbit_radius = 0, phase = 0;
    int16_t kind = -1;   // comets: comet_kind
};

StarRecord* nearest_star(const StarList* head, double ra, double dec, double& distance);
int16_t nearest_body(const Ephemeris& ephemeris, const Observer& observer, const int16_t* body_on,
                     DayNumber day_number, double ra, double dec, double& distance,
                     PickPosition& body_data);   // body_id or -1
// Of the comets of the list `comets` (null: none).
CometRecord* nearest_comet(const Ephemeris& ephemeris, const Observer& observer,
                           CometRecord* comets, double ra, double dec, DayNumber day_number,
                           double& distance, PickPosition& comet_data);
int16_t nearest_orbit_body(const Ephemeris& ephemeris, const Observer& observer,
                           const int16_t* body_on, int16_t orbit_scale, DayNumber day_number,
                           double longitude, double radius, double& distance,
                           PickPosition& body_data);
CometRecord* nearest_orbit_comet(const Ephemeris& ephemeris, const Observer& observer,
                                 CometRecord* comets, int16_t orbit_scale, double longitude,
                                 double radius, DayNumber day_number, double& distance,
                                 PickPosition& comet_data);
