// Angles, coordinate transforms, sidereal time and their text forms.
#include "ephemeris/angles.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "ephemeris/math_error.h"

const char* const BODY_SHORT_NAMES[11] = {"Sun", "Mer", "Ven", "Ear", "Mars", "Jup",
                                          "Sat", "Ura", "Nep", "Plu", "Moon"};

namespace {

// Brings x into 0..24 (24 excluded) by whole turns of 24 hours.
double wrap_hours(double x) {
    if (x >= 0.0 && x < 24.0) return x;
    if (!std::isfinite(x)) return x;
    double r = std::fmod(x, 24.0);
    if (r < 0.0) r += 24.0;
    if (r >= 24.0) r -= 24.0;
    return r + 0.0;   // never -0
}

}  // namespace

void minute_parts(double magnitude, int& whole, int& minutes) {
    // No number, or none an int holds, shows as 0 rather than a wrapped count.
    if (!(std::fabs(magnitude) < 1e9)) magnitude = 0.0;
    double x = magnitude + MINUTE_ROUNDING;
    double w = std::trunc(x);
    whole = static_cast<int>(w);
    minutes = static_cast<int>((x - w) * 60.0);
}

double reduce_range(double x, double m) {
    if (x >= 0.0 && x <= m) return x;
    if (!(m > 0.0) || !std::isfinite(x)) return x;
    if (x > m && x <= m + m) return x - m;   // one turn, the usual case
    if (x < 0.0 && x >= -m) return x + m + 0.0;
    // The same value as adding or subtracting m one turn at a time: every
    // whole turn taken away is exact, only the final addition rounds.
    if (x > m) {
        double r = std::fmod(x, m);
        return r == 0.0 ? m : r;
    }
    double r = std::fmod(x, m);
    if (r < 0.0) r += m;
    return r + 0.0;
}

void ecliptic_to_equatorial(double longitude, double latitude, double& ra, double& dec) {
    double lam = longitude * RAD_PER_DEG, beta = latitude * RAD_PER_DEG;
    double sin_eps = std::sin(OBLIQUITY), cos_eps = std::cos(OBLIQUITY);
    double sin_lam = std::sin(lam), cos_lam = std::cos(lam);
    double sin_beta = std::sin(beta), cos_beta = std::cos(beta);
    double y = sin_lam * cos_eps - (sin_beta / cos_beta) * sin_eps;   // tan beta
    ra = std::atan2(y, cos_lam) * DEG_PER_RAD / 15.0;
    if (ra < 0.0) ra += 24.0;
    dec = fast_asin(sin_beta * cos_eps + cos_beta * sin_eps * sin_lam) * DEG_PER_RAD;
}

void polar_to_xy(double angle, double r, double& x, double& y) {
    double a = angle * RAD_PER_DEG;
    x = r * std::cos(a);
    y = r * std::sin(a);
}

void xy_to_polar(double x, double y, double& r, double& angle) {
    r = guarded_sqrt(x * x + y * y);
    // At the origin the direction is undefined; 0 keeps callers' arithmetic finite.
    angle = r == 0.0 ? 0.0 : guarded_acos(x / r) * DEG_PER_RAD;
}

double greenwich_sidereal_time(double gmt_hours, DayNumber day_number) {
    return reduce_range(SIDEREAL_DAILY_GAIN * day_number - SIDEREAL_OFFSET + 1.0 * gmt_hours, 24.0);
}

double local_sidereal_time(double gst, double longitude) {
    double lst = gst - longitude / 15.0;
    if (lst < 0.0)
        lst += 24.0;
    else if (lst >= 24.0)
        lst -= 24.0;
    return lst;
}

double hour_angle_of(double ra, double longitude, double gmt_hours, DayNumber day_number) {
    double h = local_sidereal_time(greenwich_sidereal_time(gmt_hours, day_number), longitude) - ra;
    if (h < 0.0)
        h += 24.0;
    else if (h >= 24.0)
        h -= 24.0;
    return h;
}

double ra_of_hour_angle(double hour_angle, double longitude, double gmt_hours,
                        DayNumber day_number) {
    double lst = local_sidereal_time(greenwich_sidereal_time(gmt_hours, day_number), longitude);
    return wrap_hours(lst - hour_angle);
}

double gst_of_lst(double lst, double longitude) {
    return reduce_range(lst + longitude / 15.0 + 48.0, 24.0);
}

double gmt_of_gst(double gst, DayNumber day_number) {
    double t0 = reduce_range(SIDEREAL_DAILY_GAIN * day_number - SIDEREAL_OFFSET + 48.0, 24.0);
    return reduce_range(gst - t0 + 48.0, 24.0) * SOLAR_PER_SIDEREAL;
}

ObserverFrame observer_frame(double latitude, double local_sidereal_time) {
    const double phi = latitude * RAD_PER_DEG;
    return {local_sidereal_time, std::sin(phi), std::cos(phi)};
}

void equatorial_to_horizontal(const ObserverFrame& observer, double ra, double dec,
                              double& altitude, double& azimuth) {
    double d = dec * RAD_PER_DEG;
    horizontal_of(observer, ra, std::sin(d), std::cos(d), altitude, azimuth);
}

void horizontal_to_equatorial(const ObserverFrame& observer, double altitude, double azimuth,
                              double& ra, double& dec) {
    double a = altitude * RAD_PER_DEG, az = azimuth * RAD_PER_DEG;
    double sin_a = std::sin(a), cos_a = std::cos(a);
    const double sin_phi = observer.sin_phi, cos_phi = observer.cos_phi;
    double d = guarded_asin(sin_a * sin_phi + cos_a * cos_phi * std::cos(az));
    double h = guarded_acos((sin_a - sin_phi * std::sin(d)) / (cos_phi * std::cos(d))) * DEG_PER_RAD;
    if (std::sin(az) >= 0.0) h = 360.0 - h;
    dec = d * DEG_PER_RAD;
    ra = wrap_hours(observer.lst - h / 15.0);
}

char* format_ra_hm(char* buffer, double hours) {
    int whole, minutes;
    minute_parts(hours, whole, minutes);
    std::snprintf(buffer, ANGLE_TEXT_SIZE, "%2dh %02dm", whole, minutes);
    return buffer;
}

char* format_dec_dm(char* buffer, double degrees) {
    int whole, minutes;
    minute_parts(std::fabs(degrees), whole, minutes);
    std::snprintf(buffer, ANGLE_TEXT_SIZE, "%c%02d\370 %02d'", degrees < 0.0 ? '-' : '+', whole,
                  minutes);
    return buffer;
}

char* group_thousands(char* text, int capacity) {
    int length = static_cast<int>(std::strlen(text));
    const char* end = std::strrchr(text, '.');
    if (end == nullptr) end = std::strrchr(text, ' ');
    int n = end != nullptr ? static_cast<int>(end - text) : length;
    int separators = n > 0 ? (n - 1) / 3 : 0;
    if (separators == 0) return text;
    if (length + separators + 1 > capacity) return text;

    char grown[256];
    if (length + separators + 1 > static_cast<int>(sizeof grown)) return text;
    int first = n % 3 == 0 ? 3 : n % 3;
    int from = 0, to = 0;
    while (from < first) grown[to++] = text[from++];
    for (int s = 0; s < separators; ++s) {
        grown[to++] = ',';
        for (int k = 0; k < 3; ++k) grown[to++] = text[from++];
    }
    while (from <= length) grown[to++] = text[from++];   // the rest and the terminator

    // Separators in front of the first digit turn into blanks; one between a
    // minus sign and the digit goes in front of the sign.
    for (int i = 0; grown[i] != '\0' && grown[i] < '0'; ++i) {
        if (grown[i] != ',') continue;
        if (i > 0 && grown[i - 1] == '-') {
            grown[i] = '-';
            grown[i - 1] = ' ';
        } else {
            grown[i] = ' ';
        }
    }
    std::memcpy(text, grown, static_cast<size_t>(length + separators + 1));
    return text;
}
