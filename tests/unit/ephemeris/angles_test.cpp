// Angle reduction, coordinate transforms, sidereal time and text forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "support/classical_ephemeris.h"
#include "ephemeris/angles.h"

namespace {

TEST(ReduceRange, BringsValuesIntoRange) {
    struct Case { double x, m, expected; } cases[] = {
        {-30, 24, 18}, {50, 24, 2}, {24, 24, 24}, {-1000, 360, 80},
        {0, 360, 0}, {720, 360, 360}, {-720, 360, 0}, {1e6 + 0.25, 360, 280.25},
        {-1e-20, 360, 360},   // the one turn added rounds to m itself
    };
    for (const Case& c : cases) {
        double r = reduce_range(c.x, c.m);
        EXPECT_DOUBLE_EQ(r, c.expected) << "x=" << c.x << " m=" << c.m;
        EXPECT_FALSE(std::signbit(r)) << "x=" << c.x;
    }
}

TEST(ReduceRange, MatchesTurnByTurnReduction) {
    for (double x : {-2341.123456789, -359.999999, 1234.5678901234, 46234.987654321, 13.1763966 * 9000}) {
        double slow = x;
        while (slow < 0) slow += 360;
        while (slow > 360) slow -= 360;
        EXPECT_EQ(reduce_range(x, 360.0), slow) << x;
    }
}

TEST(EclipticToEquatorial, CardinalPoints) {
    struct Case { double lon, lat, ra, dec; } cases[] = {
        {0, 0, 0, 0}, {90, 0, 6, 23.441884}, {180, 0, 12, 0}, {270, 0, 18, -23.441884},
    };
    for (const Case& c : cases) {
        double ra, dec;
        ecliptic_to_equatorial(c.lon, c.lat, ra, dec);
        EXPECT_NEAR(ra, c.ra, 1e-7) << c.lon;
        EXPECT_NEAR(dec, c.dec, 1e-6) << c.lon;
    }
}

TEST(PolarConversions, RoundTripAndOrigin) {
    double x, y, r, angle;
    polar_to_xy(120.0, 2.0, x, y);
    EXPECT_NEAR(x, -1.0, 1e-12);
    EXPECT_NEAR(y, std::sqrt(3.0), 1e-12);
    xy_to_polar(x, y, r, angle);
    EXPECT_NEAR(r, 2.0, 1e-12);
    EXPECT_NEAR(angle, 120.0, 1e-9);
    xy_to_polar(1.0, -1.0, r, angle);   // 0..180 only: the caller restores the sign
    EXPECT_NEAR(angle, 45.0, 1e-9);
    xy_to_polar(0.0, 0.0, r, angle);
    EXPECT_EQ(r, 0.0);
    EXPECT_EQ(angle, 0.0);
}

TEST(SiderealTime, GreenwichAtEpochAndLongBefore) {
    EXPECT_NEAR(greenwich_sidereal_time(0.0, 1.0), 6.6791098, 1e-7);
    for (double d : {-3000.0, -30000.0, -3000.75}) {
        double gst = greenwich_sidereal_time(18.0, d);
        EXPECT_GE(gst, 0.0);
        EXPECT_LE(gst, 24.0);
    }
    // 10 April 1987 0h UT: mean sidereal time 13h 10m 46.4s; the fixed
    // constants of this method keep it within two minutes.
    EXPECT_NEAR(greenwich_sidereal_time(0.0, 2657.0), 13.179546, 2.0 / 60);
}

TEST(SiderealTime, LocalHourAngleAndInverses) {
    EXPECT_NEAR(local_sidereal_time(1.0, 30.0), 23.0, 1e-12);    // 2 h west
    EXPECT_NEAR(local_sidereal_time(23.0, -30.0), 1.0, 1e-12);   // 2 h east
    const double d = 4569.5, h = 12.0, lon = 93.21;
    for (double ra : {0.0, 3.5, 12.25, 23.9}) {
        double ha = hour_angle_of(ra, lon, h, d);
        EXPECT_GE(ha, 0.0);
        EXPECT_LT(ha, 24.0);
        EXPECT_NEAR(ra_of_hour_angle(ha, lon, h, d), ra, 1e-9) << ra;
    }
    // gmt_of_gst undoes greenwich_sidereal_time within one day.
    const double midnight = 4569.0;
    for (double gmt : {0.5, 6.0, 13.25, 23.5}) {
        double gst = greenwich_sidereal_time(gmt, midnight + gmt / 24.0);
        EXPECT_NEAR(gmt_of_gst(gst, midnight), gmt, 2e-3) << gmt;
    }
    EXPECT_NEAR(gst_of_lst(local_sidereal_time(5.5, lon), lon), 5.5, 1e-12);
}

// Right ascension putting an object at hour angle `ha` for the observer.
double ra_at_hour_angle(double ha, double lon, double h, double d) {
    return ra_of_hour_angle(ha, lon, h, d);
}

TEST(HorizontalCoordinates, EquatorialObjectRisesEastSetsWest) {
    const double lat = 45.05, lon = 93.21, d = 4569.5, h = 12.0;
    struct Case { double ha, alt, az; } cases[] = {{6, 0, 270}, {18, 0, 90}};
    for (const Case& c : cases) {
        double alt, az;
        equatorial_to_horizontal(classical_frame(lat, lon, d, h), ra_at_hour_angle(c.ha, lon, h, d),
                                 0.0, alt, az);
        EXPECT_NEAR(alt, c.alt, 1e-9) << c.ha;
        EXPECT_NEAR(az, c.az, 1e-9) << c.ha;
    }
    // On the meridian, south of the zenith: altitude 90 - latitude + declination.
    double alt, az;
    equatorial_to_horizontal(classical_frame(lat, lon, d, h), ra_at_hour_angle(0, lon, h, d), 10.0,
                             alt, az);
    EXPECT_NEAR(alt, 90 - lat + 10.0, 1e-9);
    EXPECT_NEAR(az, 180.0, 1e-6);
}

TEST(HorizontalCoordinates, RoundTrip) {
    const double lon = -12.5, d = 4569.5, h = 7.25;
    for (double lat : {-60.0, -10.0, 45.05, 80.0})
        for (double ra : {0.7, 5.0, 11.3, 17.9, 23.2})
            for (double dec : {-50.0, -5.0, 20.0, 65.0}) {
                double alt, az, ra2, dec2;
                equatorial_to_horizontal(classical_frame(lat, lon, d, h), ra, dec, alt, az);
                horizontal_to_equatorial(classical_frame(lat, lon, d, h), alt, az, ra2, dec2);
                EXPECT_NEAR(dec2, dec, 1e-7) << lat << " " << ra << " " << dec;
                double dra = std::fabs(ra2 - ra);
                EXPECT_NEAR(std::fmin(dra, 24 - dra), 0.0, 1e-7) << lat << " " << ra << " " << dec;
            }
}

TEST(HorizontalCoordinates, MeridianZenithAndPoleStayFinite) {
    const double lon = 93.21, d = 4569.5, h = 3.0;
    for (double lat : {45.05, -33.9, 89.9, 90.0, -90.0, 0.0})
        for (double dec : {lat, -lat, 0.0, 89.99, -89.99, 90.0, -90.0, lat + 1e-13}) {
            for (double ha : {0.0, 12.0, 6.0}) {
                double alt, az;
                equatorial_to_horizontal(classical_frame(lat, lon, d, h),
                                         ra_at_hour_angle(ha, lon, h, d), dec, alt, az);
                EXPECT_TRUE(std::isfinite(alt) && std::isfinite(az))
                    << "lat " << lat << " dec " << dec << " ha " << ha;
                EXPECT_GE(az, 0.0);
                EXPECT_LE(az, 360.0);
            }
        }
    for (double lat : {45.05, 90.0, -90.0})
        for (double alt : {90.0, -90.0, 0.0, 45.0})
            for (double az : {0.0, 180.0, 90.0}) {
                double ra, dec;
                horizontal_to_equatorial(classical_frame(lat, lon, d, h), alt, az, ra, dec);
                EXPECT_TRUE(std::isfinite(ra) && std::isfinite(dec))
                    << "lat " << lat << " alt " << alt << " az " << az;
            }
}

TEST(Formatting, MinuteRounding) {
    char buffer[ANGLE_TEXT_SIZE];
    struct Case { double value; const char* ra; const char* dec; } cases[] = {
        {-0.001, nullptr, "-00\370 00'"},
        {12.9999, "13h 00m", "+13\370 00'"},
        {23.995, "24h 00m", "+24\370 00'"},
        {0.0, " 0h 00m", "+00\370 00'"},
        {6.5083, " 6h 30m", "+06\370 30'"},
        {5.991, " 5h 59m", "+05\370 59'"},    // 59.46 minutes: never 60
        {-23.441884, nullptr, "-23\370 27'"},   // 26.51 minutes
        // No number (or none an int holds) never wraps into a count like -2147483648h.
        {std::nan(""), " 0h 00m", "+00\370 00'"},
        {-HUGE_VAL, " 0h 00m", "-00\370 00'"},
        {1e300, " 0h 00m", "+00\370 00'"},
    };
    for (const Case& c : cases) {
        if (c.ra) {
            EXPECT_STREQ(format_ra_hm(buffer, c.value), c.ra) << c.value;
        }
        EXPECT_STREQ(format_dec_dm(buffer, c.value), c.dec) << c.value;
    }
}

TEST(Formatting, GroupThousands) {
    struct Case { const char* in; const char* out; } cases[] = {
        {"  4567.12345", "  4,567.12345"},
        {"     123.456", "       123.456"},
        {"  -123.45000", "   -123.45000"},
        {"  -1234.56789", "   -1,234.56789"},
        {"1234567.000", "1,234,567.000"},
        {"  92.957", "   92.957"},
        {"    0.000", "     0.000"},
        {"1234567", "1,234,567"},
        {"12", "12"},
        {"-1234567.5", "-1,234,567.5"},
        {"  987654 km", "   987,654 km"},   // no point: the integer part ends at the last blank
    };
    for (const Case& c : cases) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%s", c.in);
        EXPECT_STREQ(group_thousands(buffer, sizeof buffer), c.out) << "'" << c.in << "'";
    }
}

TEST(Formatting, GroupThousandsNeverOverrunsItsBuffer) {
    char buffer[ANGLE_TEXT_SIZE + 4];
    std::memset(buffer, '#', sizeof buffer);
    std::snprintf(buffer, ANGLE_TEXT_SIZE, "%s", "1234567890123456789");   // 19 characters
    group_thousands(buffer);   // would need 26 bytes
    EXPECT_STREQ(buffer, "1234567890123456789");
    for (size_t i = ANGLE_TEXT_SIZE; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#');
    std::snprintf(buffer, ANGLE_TEXT_SIZE, "%s", "1234567890123.5");   // grows to exactly 20 bytes
    EXPECT_STREQ(group_thousands(buffer), "1,234,567,890,123.5");
}

}  // namespace
