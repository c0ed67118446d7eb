// Angles, coordinate transforms, sidereal time and the text forms of right
// ascension, declination, clock times and body names. Degrees at every
// interface; right ascension, hour angle, sidereal time and time of day in
// hours 0..24; observer longitude positive west. The sidereal time here is
// the classical one; an ephemeris (ephemeris.h) gives the one it uses, and
// the transforms take it from there through an ObserverFrame. Nothing here
// keeps a state between calls.
#pragma once
#include <cmath>

#include "ephemeris/math_error.h"
#include "services/civil_time.h"

constexpr double RAD_PER_DEG = 0.017453292519943295;
constexpr double DEG_PER_RAD = 57.29577951308232;
constexpr double OBLIQUITY = 0.40913805867057845;       // 23.441884 degrees, epoch 1980.0, in radians
constexpr double SIDEREAL_DAILY_GAIN = 0.0657098;       // sidereal hours gained per day
constexpr double SIDEREAL_OFFSET = 17.3866;             // hours
constexpr double SOLAR_PER_SIDEREAL = 0.99727;          // sidereal hours to solar hours
constexpr double MINUTE_ROUNDING = 0.008333333333333333; // half a minute, in hours or degrees

extern const char* const BODY_SHORT_NAMES[11];          // indexed by BodyId

// Smallest buffer for format_ra_hm / format_dec_dm and for group_thousands.
constexpr int ANGLE_TEXT_SIZE = 20;

double reduce_range(double x, double m);
void ecliptic_to_equatorial(double longitude, double latitude, double& ra, double& dec);
void polar_to_xy(double angle, double r, double& x, double& y);
void xy_to_polar(double x, double y, double& r, double& angle);   // angle 0..180 only

// The classical sidereal time of the epoch 1980.0, and the hour angle by it.
double greenwich_sidereal_time(double gmt_hours, DayNumber day_number);
double local_sidereal_time(double gst, double longitude);
double hour_angle_of(double ra, double longitude, double gmt_hours, DayNumber day_number);
double ra_of_hour_angle(double hour_angle, double longitude, double gmt_hours, DayNumber day_number);
double gst_of_lst(double lst, double longitude);
// Solar hours after 0h GMT; day_number must be that of 0h GMT of the date.
double gmt_of_gst(double gst, DayNumber day_number);

// The observer's half of the horizontal coordinates, the same for every
// object of one frame: the local sidereal time (hours) and the latitude's
// sine and cosine. Ephemeris::observer_frame makes it for a moment.
struct ObserverFrame {
    double lst, sin_phi, cos_phi;
};
ObserverFrame observer_frame(double latitude, double local_sidereal_time);

void equatorial_to_horizontal(const ObserverFrame& observer, double ra, double dec,
                              double& altitude, double& azimuth);
// The object's half, with the declination given by its sine and cosine (of
// dec * RAD_PER_DEG): the altitude first, then, when it is wanted, the
// azimuth from what the altitude left. Together the same result as
// equatorial_to_horizontal, bit for bit.
struct AltitudeTerms {
    double sin_a, cos_a, sin_h, sin_d;
};
inline double altitude_of(const ObserverFrame& o, double ra, double sin_d, double cos_d,
                          AltitudeTerms& t) {
    // The hour angle as hour_angle_of gives it.
    double ha = o.lst - ra;
    if (ha < 0.0)
        ha += 24.0;
    else if (ha >= 24.0)
        ha -= 24.0;
    double h = ha * 15.0 * RAD_PER_DEG;
    double sin_h = std::sin(h), cos_h = std::cos(h);
    double sin_a = cos_h * cos_d * o.cos_phi + sin_d * o.sin_phi;
    double a = fast_asin(sin_a);
    double cos_a;
    if (sin_a > 1.0 || sin_a < -1.0 || sin_a == 1.0 || sin_a == -1.0) {
        sin_a = std::sin(a);   // at the zenith or the nadir: keep cos a off exact zero
        cos_a = std::cos(a);
    } else {
        cos_a = std::sqrt((1.0 - sin_a) * (1.0 + sin_a));
    }
    t = {sin_a, cos_a, sin_h, sin_d};
    return a * DEG_PER_RAD;
}
inline double azimuth_of(const ObserverFrame& o, const AltitudeTerms& t) {
    double az = fast_acos((t.sin_d - t.sin_a * o.sin_phi) / (t.cos_a * o.cos_phi)) * DEG_PER_RAD;
    return t.sin_h < 0.0 ? az : 360.0 - az;
}
inline void horizontal_of(const ObserverFrame& o, double ra, double sin_d, double cos_d,
                          double& altitude, double& azimuth) {
    AltitudeTerms t;
    altitude = altitude_of(o, ra, sin_d, cos_d, t);
    azimuth = azimuth_of(o, t);
}
void horizontal_to_equatorial(const ObserverFrame& observer, double altitude, double azimuth,
                              double& ra, double& dec);

// Text forms, rounded to the nearest minute: minute_parts gives the whole
// part and minutes of a magnitude; the format_* ones fill a buffer of at
// least ANGLE_TEXT_SIZE bytes and return it (angle_printing.h writes them on
// the text console).
void minute_parts(double magnitude, int& whole, int& minutes);
char* format_ra_hm(char* buffer, double hours); // "%2dh %02dm"
char* format_dec_dm(char* buffer, double degrees); // sign, "%02d\370 %02d'"

// Inserts "," between groups of three digits of the integer part, in place;
// the text grows by (n - 1) / 3 characters. A text whose grown form would not
// fit into `capacity` bytes (terminator included) is left unchanged.
char* group_thousands(char* text, int capacity = ANGLE_TEXT_SIZE);
