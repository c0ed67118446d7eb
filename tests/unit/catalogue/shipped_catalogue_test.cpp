// The catalogue shipped in data/: enough stars and deep-sky objects, every
// constellation spelled as the program's table has it, known objects read
// back with their texts, and both comet files readable.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "support/test_pc.h"
#include "support/classical_ephemeris.h"
#include "catalogue/comet_file.h"
#include "catalogue/constellations.h"
#include "catalogue/star_file.h"
#include "catalogue_fixture.h"

namespace {

const std::string DATA = TELURA_SOURCE_DIR "/data/";

TEST(ShippedStarFile, HoldsTheStarsAndDeepSkyObjectsReadableByRecord) {
    test_catalogue().star_file_path = DATA + "starfile";
    std::set<std::string> constellations;
    for (const ConstellationName& c : CONSTELLATION_NAMES) constellations.insert(c.latin);
    constellations.insert({"Carina", "Lupus", "Lynx"});

    std::map<std::string, StarFileRecord> by_name;
    int stars = 0, deep_sky = 0;
    StarFileRecord r;
    int16_t index = 0;
    for (; read_star_record(test_catalogue().star_file_path, index, r) == 0; ++index) {
        EXPECT_TRUE(constellations.count(r.constellation))
            << "record " << index << " " << r.name << ": \"" << r.constellation << "\"";
        EXPECT_NE(r.name[0], '\0') << "record " << index;
        EXPECT_LT(r.ra_code, 48000) << r.name;
        EXPECT_LE(std::abs(r.dec_code), 9000) << r.name;
        if (r.object_type[0] == 'S' && r.object_type[1] != 'N')
            ++stars;
        else
            ++deep_sky;
        by_name.emplace(r.name, r);
    }
    EXPECT_GE(stars, 9000);
    EXPECT_GE(deep_sky, 100);

    struct Known { const char* name; const char* constellation; const char* type;
                   const char* spectral; double magnitude; };
    const Known known[] = {
        {"Sirius", "Canis Major", "SS", "A0", -1.46},
        {"Vega", "Lyra", "SS", "A0", 0.03},
        {"Betelgeuse", "Orion", "SV", "M2", 0.50},
        {"Andromeda Galaxy", "Andromeda", "GS", "", 3.4},
        {"Orion Nebula", "Orion", "ND", "", 4.0},
        {"Canopus", "Carina", "SV", "F0", -0.72},
    };
    for (const Known& k : known) {
        SCOPED_TRACE(k.name);
        auto it = by_name.find(k.name);
        ASSERT_NE(it, by_name.end());
        EXPECT_STREQ(it->second.constellation, k.constellation);
        EXPECT_STREQ(it->second.object_type, k.type);
        EXPECT_STREQ(it->second.spectral_type, k.spectral);
        EXPECT_NEAR(star_magnitude(it->second.magnitude_code), k.magnitude, 0.051);
    }
    // M 31 sits where the catalogue puts it (0h 42.7m, +41 16' for J2000),
    // precessed to 1980.0 with ERFA's eraPmat76: 0.69340 h, +41.1572.
    const StarFileRecord& m31 = by_name.at("Andromeda Galaxy");
    EXPECT_NEAR(m31.ra_code / 2000.0, 0.6934, 0.001);
    EXPECT_NEAR(m31.dec_code / 100.0, 41.157, 0.01);
}

// The stars stand for the equinox 1980.0 (1980 January 0.0, JD 2444238.5),
// the frame of the Sun, Moon, planets and comets. References: the Bright Star
// Catalogue's J2000 places moved by the Hipparcos proper motions and parallaxes
// (as KStars ships them) with eraStarpm, then precessed with eraPmat76 (IAU
// 1976), computed with ERFA 2.0 (IAU SOFA):
//   Sirius   J2000  6.7525 h, -16.7161  pm -546.0, -1223.1 mas/yr, px 379.0 mas
//   Regulus  J2000 10.1395 h, +11.9672  pm -246.7,    +6.6 mas/yr, px  42.4 mas
//   Polaris  J2000  2.5302 h, +89.2642  pm  +45.5,   -14.3 mas/yr, px   8.5 mas
// A record holds RA to 1/2000 h and Dec to 1/100 degree: each may be off by
// half of that, and by no more than 0.1' beyond it.
TEST(ShippedStarFile, StarsStandForTheEquinox1980) {
    struct Place { const char* name; double ra_hours, dec_degrees; };
    const Place places[] = {
        {"Sirius", 6.7378108, -16.687710},
        {"Regulus", 10.1217649, 12.065468},
        {"Polaris", 2.1959526, 89.173455},
    };
    test_catalogue().star_file_path = DATA + "starfile";
    std::map<std::string, StarFileRecord> by_name;
    StarFileRecord r;
    for (int16_t index = 0; read_star_record(test_catalogue().star_file_path, index, r) == 0; ++index) by_name.emplace(r.name, r);
    const double arcmin = 1.0 / 60.0;
    for (const Place& p : places) {
        SCOPED_TRACE(p.name);
        auto it = by_name.find(p.name);
        ASSERT_NE(it, by_name.end());
        const double cos_dec = std::cos(p.dec_degrees * M_PI / 180.0);
        const double ra_off = std::remainder(it->second.ra_code / 2000.0 - p.ra_hours, 24.0);
        EXPECT_LE(std::fabs(ra_off) * 15.0, 15.0 / 4000.0 + 0.1 * arcmin / cos_dec);
        EXPECT_LE(std::fabs(it->second.dec_code / 100.0 - p.dec_degrees), 0.005 + 0.1 * arcmin);
    }
}

TEST(ShippedStarFile, LoadsAsAWhole) {
    VgaScreen screen;
    int16_t count = 0;
    StarList* head =
        load_test_catalogue((DATA + "cometfil").c_str(),
                       (DATA + "starfile").c_str(), count, true, NO_MAGNITUDE_LIMIT, 32767);
    EXPECT_GE(count, 9100);
    EXPECT_EQ(nodes_of(head).size(), static_cast<size_t>(count));
    EXPECT_FLOAT_EQ(test_catalogue().brightest_star_magnitude, -1.46f);
    EXPECT_GT(test_catalogue().dimmest_star_magnitude, 8.0f);
    EXPECT_GE(test_catalogue().comets_loaded, 25);
    EXPECT_LE(test_catalogue().comets_loaded, 40);
}

TEST(ShippedCometFiles, ReadWithoutLoss) {
    int16_t count = 0;
    CometRecord* head = load_comet_file((DATA + "cometfil").c_str(), count, classical_ephemeris());
    std::set<std::string> names;
    const CometRecord* halley = nullptr;
    for (CometRecord* c = head; c; c = c->next) {
        names.insert(c->comet_name);
        if (!std::strcmp(c->comet_name, "1P/Halley")) halley = c;
    }
    // Halley's elements (JPL, J2000: i 162.262691, w 111.332485, node 58.420081)
    // referred to the ecliptic and equinox of 1980.0 by the IAU 1976 ecliptic
    // precession, R1(eps_A) P R1(-eps_0) from ERFA 2.0's eraPmat76 and
    // eraObl80: i 162.261525, w 111.324813, node 58.133334; to 0.1'.
    ASSERT_NE(halley, nullptr);
    EXPECT_NEAR(halley->inclination, 162.261525, 0.1 / 60);
    EXPECT_NEAR(halley->node_longitude, 58.133334, 0.1 / 60);
    EXPECT_NEAR(halley->perihelion_longitude, 111.324813 + 58.133334, 0.1 / 60);
    for (const char* famous : {"1P/Halley", "2P/Encke", "109P/Swift-Tuttle", "55P/Tempel-Tuttle",
                               "Hale-Bopp_1995", "Hyakutake_1996", "NEOWISE_2020",
                               "Ikeya-Seki_1965", "West_1975", "12P/Pons-Brooks",
                               "67P/Churyumov-G"})
        EXPECT_TRUE(names.count(famous)) << famous;

    // Every line of the full file but its comments is a comet.
    int16_t all = 0;
    load_comet_file((DATA + "cometfil.all").c_str(), all, classical_ephemeris());
    std::FILE* file = std::fopen((DATA + "cometfil.all").c_str(), "r");
    ASSERT_NE(file, nullptr);
    char line[512];
    int lines = 0;
    while (std::fgets(line, sizeof line, file)) {
        EXPECT_LE(std::strlen(line), static_cast<size_t>(COMET_LINE_MAX)) << line;
        if (line[0] != '*') ++lines;
    }
    std::fclose(file);
    EXPECT_EQ(all, lines);
    EXPECT_GT(all, 3000);
}

}  // namespace
