// The catalogue shipped in data/: enough stars and deep-sky objects, every
// constellation spelled as the program's table has it, known objects read
// back with their texts, and both comet files readable.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>

#include "catalogue/comet_file.h"
#include "catalogue/constellations.h"
#include "catalogue/star_file.h"
#include "catalogue_fixture.h"

namespace {

const std::string DATA = TELURA_SOURCE_DIR "/data/";

TEST(ShippedStarFile, HoldsTheStarsAndDeepSkyObjectsReadableByRecord) {
    star_file_path = DATA + "starfile";
    std::set<std::string> constellations;
    for (const ConstellationName& c : CONSTELLATION_NAMES) constellations.insert(c.latin);
    constellations.insert({"Carina", "Lupus", "Lynx"});

    std::map<std::string, StarFileRecord> by_name;
    int stars = 0, deep_sky = 0;
    StarFileRecord r;
    int16_t index = 0;
    for (; read_star_record(index, r) == 0; ++index) {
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
    // M 31 sits where the catalogue puts it: 0h 42.7m, +41 16'.
    const StarFileRecord& m31 = by_name.at("Andromeda Galaxy");
    EXPECT_NEAR(m31.ra_code / 2000.0, 0.7115, 0.001);
    EXPECT_NEAR(m31.dec_code / 100.0, 41.27, 0.01);
}

TEST(ShippedStarFile, LoadsAsAWhole) {
    VgaScreen screen;
    int16_t count = 0;
    StarList* head = load_star_file((DATA + "cometfil").c_str(), (DATA + "starfile").c_str(),
                                    count, true, NO_MAGNITUDE_LIMIT, 32767);
    EXPECT_GE(count, 9100);
    EXPECT_EQ(nodes_of(head).size(), static_cast<size_t>(count));
    EXPECT_FLOAT_EQ(brightest_star_magnitude, -1.46f);
    EXPECT_GT(dimmest_star_magnitude, 8.0f);
    EXPECT_GE(comets_loaded, 25);
    EXPECT_LE(comets_loaded, 40);
}

TEST(ShippedCometFiles, ReadWithoutLoss) {
    int16_t count = 0;
    CometRecord* head = load_comet_file((DATA + "cometfil").c_str(), count);
    std::set<std::string> names;
    for (CometRecord* c = head; c; c = c->next) names.insert(c->comet_name);
    for (const char* famous : {"1P/Halley", "2P/Encke", "109P/Swift-Tuttle", "55P/Tempel-Tuttle",
                               "Hale-Bopp_1995", "Hyakutake_1996", "NEOWISE_2020",
                               "Ikeya-Seki_1965", "West_1975", "12P/Pons-Brooks",
                               "67P/Churyumov-G"})
        EXPECT_TRUE(names.count(famous)) << famous;

    // Every line of the full file but its comments is a comet.
    int16_t all = 0;
    load_comet_file((DATA + "cometfil.all").c_str(), all);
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
