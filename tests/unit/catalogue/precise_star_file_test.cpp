// The precise star file: a good file read back, every kind of damage refused
// whole, and the shipped one matching the star file and the Hipparcos places
// of the stars that move fastest.
#include <gtest/gtest.h>

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "support/test_pc.h"
#include "catalogue/precise_star_file.h"
#include "precise/star_reduction.h"
#include "catalogue/star_file.h"
#include "support/scratch_dir.h"

namespace {

const std::string HEAD = "* comment\nTELURA-STARPREC 1 2\n";
const std::string LINE1 = "1 101.28714936 -16.71611281 -546.01 -1223.10 379.00 -5.5\n";
const std::string LINE2 = "2 0.00000000 89.00000000 0.00 0.00 0.00 0.0\n";

std::string write_file(const std::string& dir, const std::string& name, const std::string& text) {
    const std::string path = dir + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST(PreciseStarFile, ReadsEveryFieldOfAGoodFile) {
    const std::string dir = make_scratch_dir("starprec");
    std::vector<AstrometricStar> stars;
    std::string why;
    ASSERT_TRUE(read_precise_star_file(write_file(dir, "good", HEAD + LINE1 + LINE2), 2, stars, why))
        << why;
    ASSERT_EQ(stars.size(), 2u);
    EXPECT_DOUBLE_EQ(stars[0].ra, 101.28714936);
    EXPECT_DOUBLE_EQ(stars[0].dec, -16.71611281);
    EXPECT_DOUBLE_EQ(stars[0].pm_ra, -546.01);
    EXPECT_DOUBLE_EQ(stars[0].pm_dec, -1223.10);
    EXPECT_DOUBLE_EQ(stars[0].parallax, 379.0);
    EXPECT_DOUBLE_EQ(stars[0].radial_velocity, -5.5);
    EXPECT_DOUBLE_EQ(stars[1].dec, 89.0);
}

TEST(PreciseStarFile, RefusesADamagedFileWhole) {
    const std::string dir = make_scratch_dir("starprec");
    struct Case { const char* what; std::string text; size_t expected; };
    const Case cases[] = {
        {"another count than the star file", HEAD + LINE1 + LINE2, 3},
        {"no header", LINE1 + LINE2, 2},
        {"another format version", "TELURA-STARPREC 2 2\n" + LINE1 + LINE2, 2},
        {"cut short", HEAD + LINE1, 2},
        {"lines out of order", HEAD + LINE2 + LINE1, 2},
        {"a field missing", HEAD + LINE1 + "2 0.0 89.0 0.0 0.0 0.0\n", 2},
        {"a field not a number", HEAD + LINE1 + "2 0.0 89.0 x 0.0 0.0 0.0\n", 2},
        {"trailing text", HEAD + LINE1 + "2 0.0 89.0 0.0 0.0 0.0 0.0 7\n", 2},
        {"declination past the pole", HEAD + LINE1 + "2 0.0 90.5 0.0 0.0 0.0 0.0\n", 2},
        {"right ascension of 360", HEAD + LINE1 + "2 360.0 0.0 0.0 0.0 0.0 0.0\n", 2},
        {"negative parallax", HEAD + LINE1 + "2 0.0 0.0 0.0 0.0 -1.0 0.0\n", 2},
        {"an object past the count", HEAD + LINE1 + LINE2 + "3 0.0 0.0 0.0 0.0 0.0 0.0\n", 2},
        {"a line too long", HEAD + LINE1 + "2 0.0 0.0 0.0 0.0 0.0 0.0" + std::string(200, ' ') + "\n", 2},
        {"an empty file", "", 2},
    };
    for (const Case& c : cases) {
        std::vector<AstrometricStar> stars;
        std::string why;
        EXPECT_FALSE(read_precise_star_file(write_file(dir, "bad", c.text), c.expected, stars, why))
            << c.what;
        EXPECT_TRUE(stars.empty()) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    std::vector<AstrometricStar> stars;
    std::string why;
    EXPECT_FALSE(read_precise_star_file(dir + "/missing", 2, stars, why));
    EXPECT_FALSE(why.empty());
}

// Arc seconds between two places in degrees.
double separation(double ra1, double dec1, double ra2, double dec2) {
    return eraSeps(ra1 * ERFA_DD2R, dec1 * ERFA_DD2R, ra2 * ERFA_DD2R, dec2 * ERFA_DD2R) *
           ERFA_DR2AS;
}

TEST(ShippedPreciseStarFile, MatchesTheStarFileAndTheHipparcosPlaces) {
    const std::string data = TELURA_SOURCE_DIR "/data/";
    test_catalogue().star_file_path = data + "starfile";
    int16_t count = 0;
    StarFileRecord r;
    while (read_star_record(test_catalogue().star_file_path, count, r) == 0) ++count;
    std::vector<AstrometricStar> stars;
    std::string why;
    ASSERT_TRUE(read_precise_star_file(data + PRECISE_STAR_FILE_NAME, count, stars, why)) << why;

    // The Hipparcos Catalogue (ESA 1997, I/239): proper motions (mas/yr, the
    // one in RA times cos Dec) and parallaxes (mas); the ICRS places at the
    // epoch J2000.0 as SIMBAD gives them. Reduced by eraAtci13 to the
    // geocentric apparent place of date at the start of 1901, 2000 and 2100.
    struct Star { const char* name; int index; double ra, dec, pm_ra, pm_dec, parallax; };
    const Star known[] = {
        {"Sirius", 2485, 101.2871553, -16.7161159, -546.01, -1223.08, 379.21},
        {"Procyon", 2936, 114.8254979, 5.2249875, -716.57, -1034.58, 285.93},
        {"Arcturus", 5331, 213.9153003, 19.1824092, -1093.45, -1999.40, 88.85},
        {"Alpha Centauri", 5450, 219.9020583, -60.8339927, -3678.19, 481.84, 742.12},
    };
    for (const Star& k : known) {
        SCOPED_TRACE(k.name);
        const AstrometricStar& s = stars[k.index - 1];
        EXPECT_LT(separation(s.ra, s.dec, k.ra, k.dec), 0.2);
        for (double jd_tt : {2415385.5, 2451545.0, 2488069.5}) {
            PreciseInstant instant;
            make_precise_instant_tt(jd_tt, instant);
            StarReductionContext c;
            make_star_reduction_context(instant, nullptr, c);
            double ra, dec, ri, di, eo;
            reduce_star(c, s, ra, dec);
            const double dc = k.dec * ERFA_DD2R;
            eraAtci13(k.ra * ERFA_DD2R, dc, k.pm_ra / 1000.0 * ERFA_DAS2R / std::cos(dc),
                      k.pm_dec / 1000.0 * ERFA_DAS2R, k.parallax / 1000.0, 0.0, jd_tt, 0.0, &ri,
                      &di, &eo);
            EXPECT_LT(separation(ra * 15.0, dec, eraAnp(ri - eo) * ERFA_DR2D, di * ERFA_DR2D), 1.0)
                << "JD " << jd_tt;
        }
    }
}

}  // namespace
