// The constellation tables: meanings by exact Latin name, and the outline
// figures with their names, point counts, the three given figures and the
// other points lying on catalogue stars of the shipped star file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "catalogue/constellations.h"
#include "catalogue/star_file.h"

namespace {

// Checks the two lookups against fixed answers, then walks CONSTELLATION_OUTLINES and compares its
// entries with reference places or with the stars in the shipped file. A point with a negative ra
// is a break between strokes and not a place, so the range and star checks skip it, yet it counts
// in point_count. The names of the outlines are keys of their own: Cephus finds an outline but no
// meaning, and Cepheus a meaning but no outline.
TEST(ConstellationMeaning, LooksUpTheExactLatinName) {
    struct Case { const char* name; const char* meaning; };
    // Case and a trailing blank both matter. Triangulum Austr is 16 characters long, the most that
    // star_record copies into a record's constellation field.
    const Case cases[] = {
        {"Orion", "Hunter"},          {"Cepheus", "King"},
        {"Lacerta", "Lizard"},        {"Ursa Minor", "Little Dipper"},
        {"Triangulum Austr", "South Triangle"}, {"Coma Berenices", "Berenice's Hair"},
        {"Cephus", nullptr},          {"orion", nullptr},
        {"Orion ", nullptr},          {"Carina", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const char* meaning = constellation_meaning(c.name);
        if (c.meaning)
            EXPECT_STREQ(meaning, c.meaning) << c.name;
        else
            EXPECT_EQ(meaning, nullptr) << c.name;
    }
    EXPECT_EQ(constellation_meaning(nullptr), nullptr);
}

TEST(ConstellationOutlines, EntriesInTableOrderWithTheirPointCounts) {
    // Taurus, Pisces and Hercules are each drawn as two entries with a numbered name. The counts
    // include breaks: the 5 of Crux are four places and one break.
    const std::pair<const char*, int> expected[] = {
        {"Pegasus", 11}, {"Pisces2", 8}, {"Aries", 4}, {"Cassiopeia", 5}, {"Ursa Minor", 8},
        {"Cetus", 17}, {"Perseus", 7}, {"Taurus2", 3}, {"Lepus", 11}, {"Auriga", 7},
        {"Taurus1", 14}, {"Orion", 7}, {"Canis Major", 9}, {"Canis Minor", 2}, {"Gemini", 10},
        {"Cancer", 6}, {"Leo", 11}, {"Corvus", 5}, {"Crux", 5}, {"Triangulum Austr", 4},
        {"Virgo", 14}, {"Ursa Major", 7}, {"Bootes", 7}, {"Libra", 5}, {"Scorpius", 14},
        {"Draco", 14}, {"Lyra", 6}, {"Sagittarius", 14}, {"Cygnus", 8}, {"Aquila", 10},
        {"Capricornus", 12}, {"Aquarius", 4}, {"Pisces1", 15}, {"Canes Venatici", 3},
        {"Piscis Austrinus", 7}, {"Cephus", 6}, {"Andromeda", 11}, {"Hercules1", 10},
        {"Hercules2", 10}, {"Corona Borealis", 7}, {"Serpens", 16}, {"Ophiuchus", 17},
        {"Hydra", 15},
    };
    // Stops the build when an entry is added to one side only, so the loop below cannot index past
    // the expected list.
    static_assert(std::size(expected) == CONSTELLATION_OUTLINE_COUNT);
    int points = 0;
    for (int i = 0; i < CONSTELLATION_OUTLINE_COUNT; ++i) {
        const ConstellationOutline& o = CONSTELLATION_OUTLINES[i];
        EXPECT_STREQ(o.name, expected[i].first);
        EXPECT_EQ(o.point_count, expected[i].second) << o.name;
        // Comparing addresses shows that the name leads back to this very entry and not to another
        // one of the same name.
        EXPECT_EQ(find_constellation_outline(o.name), &o);
        points += o.point_count;
        for (int p = 0; p < o.point_count; ++p) {
            const OutlinePoint& pt = o.points[p];
            if (pt.ra < 0) continue;
            // 24h is 0h again and so is excluded, while a declination of exactly 90 is a real
            // place, the pole.
            EXPECT_LT(pt.ra, 24.0f) << o.name << " point " << p;
            EXPECT_LE(std::fabs(pt.dec), 90.0f) << o.name << " point " << p;
        }
        // A figure starts with a star, and no two breaks follow each other.
        EXPECT_GE(o.points[0].ra, 0.0f) << o.name;
        for (int p = 1; p < o.point_count; ++p)
            EXPECT_FALSE(o.points[p].ra < 0 && o.points[p - 1].ra < 0) << o.name;
    }
    // The sum of the counts listed above, breaks included; it also catches a slip made in that
    // list and the table alike.
    EXPECT_EQ(points, 386);
    EXPECT_EQ(find_constellation_outline("Cepheus"), nullptr);
}

// A failed ASSERT leaves only this helper, so the caller still goes on to its next figure. Breaks
// are compared like places and must match the -1 given for them.
void expect_points(const char* name, const std::vector<OutlinePoint>& points) {
    const ConstellationOutline* o = find_constellation_outline(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_EQ(o->point_count, points.size()) << name;
    for (size_t i = 0; i < points.size(); ++i) {
        // The references have 4 decimals and can be off by 0.00005; the little extra leaves room
        // for float rounding.
        EXPECT_NEAR(o->points[i].ra, points[i].ra, 0.00006) << name << " point " << i;
        EXPECT_NEAR(o->points[i].dec, points[i].dec, 0.00006) << name << " point " << i;
    }
}

// The three figures given as J2000 places (Orion from (5.796h, -9.67) to
// (5.796h, -9.67) through (5.919h, 7.40); Crux (12.796h, -59.70) ...; Ursa
// Major (13.792h, 49.32) ...), held for the equinox 1980.0 like the stars.
// The references are those places precessed to 1980 January 0.0 with ERFA
// 2.0 (IAU SOFA), eraPmat76, to 4 decimals.
TEST(ConstellationOutlines, TheThreeGivenFiguresForTheEquinox1980) {
    // The last point repeats the first, which closes the figure.
    expect_points("Orion", {{5.7802f, -9.6762f}, {5.6622f, -1.9596f}, {5.9010f, 7.3974f},
                            {5.4011f, 6.3329f}, {5.5170f, -0.3138f}, {5.2260f, -8.2222f},
                            {5.7802f, -9.6762f}});
    // The break in the middle parts the two bars of the cross, so no line joins the second point
    // to the fourth.
    expect_points("Crux", {{12.7763f, -59.5910f}, {12.2341f, -58.6388f}, {-1.0f, 0.0f},
                           {12.4243f, -62.9893f}, {12.5004f, -57.0096f}});
    expect_points("Ursa Major", {{13.7788f, 49.4194f}, {13.4068f, 55.1038f}, {12.8865f, 56.0583f},
                                 {12.2407f, 57.1411f}, {11.8796f, 53.8113f}, {11.0111f, 56.4877f},
                                 {11.0415f, 61.8580f}});
}

TEST(ConstellationOutlines, OtherPointsLieOnBrightStarsOfTheShippedCatalogue) {
    std::FILE* file = std::fopen(TELURA_SOURCE_DIR "/data/starfile", "rb");
    ASSERT_NE(file, nullptr);
    // The records begin after the 4-byte version number.
    std::fseek(file, 4, SEEK_SET);
    std::vector<StarFileRecord> stars;
    uint8_t bytes[STAR_RECORD_SIZE];
    while (std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes) {
        StarFileRecord r;
        decode_star_record(bytes, r);
        // Star types begin with S, as in SS, SV and SD; galaxies and clusters are left out, so an
        // outline point cannot match one of them.
        if (r.object_type[0] == 'S') stars.push_back(r);
    }
    std::fclose(file);

    for (const ConstellationOutline& o : CONSTELLATION_OUTLINES) {
        // These three have given places, which need not agree with a catalogue star this closely.
        if (!std::strcmp(o.name, "Orion") || !std::strcmp(o.name, "Crux") ||
            !std::strcmp(o.name, "Ursa Major"))
            continue;
        for (int p = 0; p < o.point_count; ++p) {
            const OutlinePoint& pt = o.points[p];
            if (pt.ra < 0) continue;
            const StarFileRecord* found = nullptr;
            // A ra_code step is 0.0005h and a dec_code step 0.01 degree. The margins are thus two
            // steps in right ascension and just over half a step in declination, enough for the
            // rounding of the codes: 11803 and 740 stand for 5.9015h and 7.40 degrees.
            for (const StarFileRecord& s : stars)
                if (std::fabs(s.ra_code / 2000.0 - pt.ra) < 0.001 &&
                    std::fabs(s.dec_code / 100.0 - pt.dec) < 0.006)
                    found = &s;
            // Must stop the test here, because the next check reads through found.
            ASSERT_NE(found, nullptr) << o.name << " point " << p;
            EXPECT_LT(star_magnitude(found->magnitude_code), 6.5) << o.name << " " << found->name;
        }
    }
}

}  // namespace
