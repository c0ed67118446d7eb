// The catalogue converter on tiny sources: the byte layout of the star-file
// records it writes, their order, names, constellations, types and spectral
// types, the comet lines, and the same bytes on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "support/classical_ephemeris.h"
#include "catalogue/comet_file.h"
#include "catalogue/star_file.h"
#include "support/scratch_dir.h"

namespace {

std::string make_dir(const std::string& parent, const char* name) {
    std::string dir = parent + "/" + name;
    mkdir(dir.c_str(), 0755);
    return dir;
}

void write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

template <typename T> void put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);   // little-endian host
}

// Proper motions in mas a year, the one in RA times cos Dec, as KStars gives them.
struct KStar {
    double ra, dec, mag; int32_t hd; const char* spectral; uint8_t flags;
    double pm_ra = 0, pm_dec = 0;
};

// A star file in the KStars binary layout: description, byte-order mark,
// field table, one index entry, then the records.
std::string kstars_file(const std::vector<KStar>& stars) {
    std::string out(124, '\0');
    std::memcpy(&out[0], "Test stars", 10);
    out += "SK";
    out += '\x01';
    struct Field { const char* name; uint8_t size, kind; int32_t scale; };
    const Field fields[] = {{"RA", 4, 5, 1000000}, {"Dec", 4, 5, 100000}, {"dRA", 4, 5, 10},
                            {"dDec", 4, 5, 10},    {"parallax", 4, 5, 10}, {"HD", 4, 5, 10},
                            {"mag", 2, 3, 100},    {"bv_index", 2, 3, 100}, {"spec_type", 2, 7, 0},
                            {"flags", 1, 0, 0},    {"unused", 1, 0, 100}};
    put<uint16_t>(out, 11);
    for (const Field& f : fields) {
        char name[10] = {};
        std::memcpy(name, f.name, std::min(std::strlen(f.name), sizeof name));
        out.append(name, sizeof name);
        out += static_cast<char>(f.size);
        out += static_cast<char>(f.kind);
        put<int32_t>(out, f.scale);
    }
    put<uint32_t>(out, 1);
    const uint32_t data_offset = static_cast<uint32_t>(out.size() + 12 + 5);
    put<uint32_t>(out, 0);
    put<uint32_t>(out, data_offset);
    put<uint32_t>(out, static_cast<uint32_t>(stars.size()));
    put<int16_t>(out, 800);
    out += '\x03';
    put<uint16_t>(out, 15);
    for (const KStar& s : stars) {
        put<int32_t>(out, static_cast<int32_t>(std::lround(s.ra * 1e6)));
        put<int32_t>(out, static_cast<int32_t>(std::lround(s.dec * 1e5)));
        put<int32_t>(out, static_cast<int32_t>(std::lround(s.pm_ra * 10)));
        put<int32_t>(out, static_cast<int32_t>(std::lround(s.pm_dec * 10)));
        put<int32_t>(out, 0);
        put<int32_t>(out, s.hd);
        put<int16_t>(out, static_cast<int16_t>(std::lround(s.mag * 100)));
        put<int16_t>(out, 0);
        out.append(s.spectral, 2);
        out += static_cast<char>(s.flags);
        out += '\0';
    }
    return out;
}

class Converter : public ::testing::Test {
protected:
    void SetUp() override {
        root = make_scratch_dir("telura-converter");
        const std::string kstars = make_dir(root, "kstars");
        const std::string celestial = make_dir(root, "celestial");
        // Out of HR order on purpose; the second star has no designation.
        write(root + "/BSC",
              "# Test catalogue\n"
              "#    Dec      RA   Mag         Name  BSN     HD    SAO\n"
              "-16.7161  6.7525 -1.46 \"  9Alp CMa\" 2491  48915 151881\n"
              "  7.4069  5.9195  0.50 \" 58Alp Ori\" 2061  39801 113271\n"
              "-20.0005  7.1234  5.55 \"          \" 2700 999999 000001\n"
              " 38.7475 21.1170  5.21 \" 61    Cyg\" 8085 201091  70919\n");
        // Sirius and 61 Cyg with their proper motions (Hipparcos), Betelgeuse without.
        write(kstars + "/namedstars.dat",
              kstars_file({{6.752569, -16.71314, -1.44, 48915, "A0", 1, -546.0, -1223.1},
                           {5.919525, 7.40704, 0.57, 39801, "M2", 5}}));
        // 61 Cyg and the third star are found without an HD number, by position.
        write(kstars + "/unnamedstars.dat",
              kstars_file({{7.12345, -20.0004, 5.5, 0, "K3", 2},
                           {21.11700, 38.7475, 5.2, 0, "K5", 0, 4155.1, 3258.9}}));
        write(kstars + "/cbounds.dat",
              ":Canis Major\n 6.0 -35.0 1\n 8.0 -35.0 1\n 8.0 -10.0 1\n 6.0 -10.0 1\n"
              ":Andromeda\n 23.0 20.0 1\n 2.0 20.0 1\n 2.0 50.0 1\n 23.0 50.0 1\n");
        write(kstars + "/comets.dat",
              R"j({"fields":["full_name","epoch.mjd","q","e","i","w","om","tp","per.y"],"data":[)j"
              R"j(["    1P/Halley",49400,"0.585978111516909","0.967142908462304","162.262690579161",)j"
              R"j("111.3324851045177","58.42008097656843","2446467.395317050925",75.3158906863411],)j"
              R"j(["C/2006 P1 (McNaught)",54065,".1707364648528884","1.000018815882278",)j"
              R"j("77.83635","155.97","267.41","2454113.298843632772",null],)j"
              R"j(["C/2014 UN271 (Bernardinelli-Bernstein)",59600,"10.95","0.9997","95.47","326.3",)j"
              R"j("190.0","2462115.5",null]],"count":3})j");
        write(celestial + "/starnames.json",
              R"j({"32349":{"name":"Sirius","hd":"HD\u200948915","c":"CMa"},)j"
              R"j("27989":{"name":"Betelgeuse","hd":"HD\u200939801","c":"Ori"}})j");
        write(celestial + "/messier.json",
              R"j({"features":[{"id":"M31","properties":{"desig":"NGC 224","alt":"Andromeda",)j"
              R"j("type":"s","mag":3.4,"cl":"SA(s)b"},"geometry":{"coordinates":[10.6751,41.2667]}},)j"
              R"j({"id":"M109","properties":{"desig":"NGC 3992","alt":"","type":"s","mag":9.8,)j"
              R"j("cl":"SB(rs)bc"},"geometry":{"coordinates":[-5.0,30.0]}}]})j");
        write(celestial + "/dsos.bright.json",
              R"j({"features":[{"id":"NGC 224","properties":{"desig":"M 31","type":"s","mag":3.4},)j"
              R"j("geometry":{"coordinates":[10.6751,41.2667]}},)j"
              R"j({"id":"NGC 2362","properties":{"desig":"NGC 2362","type":"oc","mag":4.1},)j"
              R"j("geometry":{"coordinates":[109.68,-24.95]}}]})j");
        write(celestial + "/dsonames.json", R"j({"NGC 224":{"name":"Andromeda Galaxy"},)j"
                                            R"j("NGC 2362":{"name":"Tau CMa Cluster"}})j");
        command = "python3 " TELURA_SOURCE_DIR "/tools/make_catalogue.py --bsc " + root +
                  "/BSC --arcs /dev/null --kstars " + kstars + " --celestial " + celestial +
                  " --outlines '' 2>" + root + "/errors --data-dir ";
    }

    int run(const std::string& out) { return std::system((command + out).c_str()); }

    std::string root, command;
};

std::string expected_record(uint16_t spare, uint16_t ra, int16_t dec, const char* constellation,
                            const char* name, uint8_t magnitude, const char* type,
                            const char* spectral) {
    std::string r(STAR_RECORD_SIZE, '\0');
    std::memcpy(&r[0], &spare, 2);
    std::memcpy(&r[2], &ra, 2);
    std::memcpy(&r[4], &dec, 2);
    std::memcpy(&r[6], constellation, std::strlen(constellation));
    std::memcpy(&r[23], name, std::strlen(name));
    r[43] = static_cast<char>(magnitude);
    std::memcpy(&r[44], type, std::strlen(type));
    std::memcpy(&r[47], spectral, std::strlen(spectral));
    return r;
}

TEST_F(Converter, WritesTheRecordsByteForByte) {
    const std::string out = make_dir(root, "out");
    ASSERT_EQ(run(out), 0) << read(root + "/errors");
    const std::string file = read(out + "/starfile");
    ASSERT_EQ(file.size(), 4u + 7 * STAR_RECORD_SIZE);
    float version;
    std::memcpy(&version, file.data(), 4);
    EXPECT_EQ(version, 6.0f);

    // Places for the equinox 1980.0 (1980 January 0.0, JD 2444238.5): the
    // J2000 places of the sources moved by their proper motions (eraStarpm,
    // with the parallaxes 379 and 287 mas) and precessed (eraPmat76), both
    // computed with ERFA 2.0 (IAU SOFA). Then RA x 2000, Dec x 100 and
    // (mag + 1.46) x 10 rounded half up; the HR number in the spare bytes.
    //   Betelgeuse  5.9014496 h   +7.404290     (J2000  5.9195,   +7.4069)
    //   Sirius      6.7378108 h  -16.687710     (J2000  6.7525,  -16.7161)
    //   HR 2700     7.1089002 h  -19.968416     (J2000  7.1234,  -20.0005)
    //   61 Cyg     21.1020249 h  +38.648426     (J2000 21.1170,  +38.7475;
    //                                            21.1039984 h, +38.666499 without its motion)
    //   M 31        0.6933984 h  +41.157200     (J2000 10.6751 deg, +41.2667)
    //   M 109      23.6499632 h  +29.889067     (J2000 -5 deg = 355 deg, +30)
    //   NGC 2362    7.2981665 h  -24.912682     (J2000 109.68 deg, -24.95)
    const std::string expected[] = {
        expected_record(2061, 11803, 740, "Orion", "Betelgeuse", 20, "SV", "M2"),
        expected_record(2491, 13476, -1669, "Canis Major", "Sirius", 0, "SS", "A0"),
        expected_record(2700, 14218, -1997, "Canis Major", "HR 2700", 70, "SD", "K3"),
        expected_record(8085, 42204, 3865, "Cygnus", "61 Cyg", 67, "SS", "K5"),
        expected_record(0, 1387, 4116, "Andromeda", "Andromeda Galaxy", 49, "GS", ""),
        // A barred spiral by its morphology.
        expected_record(0, 47300, 2989, "Andromeda", "M 109", 113, "BS", ""),
        expected_record(0, 14596, -2491, "Canis Major", "Tau CMa Cluster", 56, "CO", ""),
    };
    for (size_t i = 0; i < std::size(expected); ++i)
        EXPECT_EQ(file.substr(4 + i * STAR_RECORD_SIZE, STAR_RECORD_SIZE), expected[i])
            << "record " << i;
}

TEST_F(Converter, WritesCometLinesTheLoaderReads) {
    const std::string out = make_dir(root, "out");
    ASSERT_EQ(run(out), 0) << read(root + "/errors");
    int16_t count = 0;
    CometRecord* all =
        load_comet_file((out + "/cometfil.all").c_str(), count, classical_ephemeris());
    ASSERT_EQ(count, 3);
    // Halley: perihelion 1986 Feb 5.895 = 35.895 days into 1986.
    EXPECT_EQ(all->comet_kind, 16);
    EXPECT_STREQ(all->comet_name, "1P/Halley");
    // The angles referred to the ecliptic and equinox of 1980.0: the orbit's
    // pole and perihelion turned by the IAU 1976 ecliptic precession from J2000
    // to 1980 January 0.0, R1(eps_A) P R1(-eps_0) with ERFA 2.0's eraPmat76 and
    // eraObl80. Halley J2000: i 162.262691, w 111.332485, node 58.420081;
    // 1980.0: i 162.261525, w 111.324813, node 58.133334.
    EXPECT_NEAR(all->perihelion_date, 1986.0 + (2446467.395317050925 - 2446431.5) / 365.0, 1e-8);
    EXPECT_NEAR(all->perihelion_longitude, 111.324813 + 58.133334, 2e-5);
    EXPECT_NEAR(all->node_longitude, 58.133334, 1e-5);
    EXPECT_NEAR(all->period_years, 75.31589, 1e-5);
    EXPECT_NEAR(all->semi_major_axis, 0.585978111516909 / (1 - 0.967142908462304), 1e-6);
    EXPECT_NEAR(all->eccentricity, 0.967142908462304, 1e-10);
    EXPECT_NEAR(all->inclination, 162.261525, 1e-5);
    // McNaught, e >= 1: a parabolic line; 2007 is not a leap year.
    const CometRecord* m = all->next;
    EXPECT_EQ(m->comet_kind, 17);
    EXPECT_STREQ(m->comet_name, "C/2006_P1_(McNaught)");
    EXPECT_NEAR(m->perihelion_date, 2007.0 + (2454113.298843632772 - 2454101.5) / 365.0, 1e-8);
    EXPECT_NEAR(m->perihelion_distance, 0.1707364648528884, 1e-8);
    // J2000: i 77.83635, w 155.97, node 267.41; 1980.0 as above: 77.836237,
    // 155.972670, 267.129998.
    EXPECT_NEAR(m->perihelion_longitude, 155.972670 + 267.129998, 2e-5);
    EXPECT_NEAR(m->node_longitude, 267.129998, 1e-5);
    EXPECT_NEAR(m->inclination, 77.836237, 1e-5);
    // A name too long loses its parentheses, then its end; no period given: a^1.5.
    const CometRecord* b = m->next;
    EXPECT_STREQ(b->comet_name, "C/2014_UN271_Bernardi");
    EXPECT_NEAR(b->period_years, std::pow(10.95 / (1 - 0.9997), 1.5), 1e-3);

    // The bright comet file holds the two of its list that the source has.
    int16_t bright = 0;
    CometRecord* chosen =
        load_comet_file((out + "/cometfil").c_str(), bright, classical_ephemeris());
    ASSERT_EQ(bright, 2);
    EXPECT_STREQ(chosen->comet_name, "1P/Halley");
    EXPECT_STREQ(chosen->next->comet_name, "McNaught_2006");
    EXPECT_NE(read(out + "/cometfil").find("epoch 1994-02-17"), std::string::npos);
}

TEST_F(Converter, WritesTheSameBytesEveryRun) {
    const std::string first = make_dir(root, "first"), second = make_dir(root, "second");
    ASSERT_EQ(run(first), 0);
    ASSERT_EQ(run(second), 0);
    for (const char* name : {"starfile", "cometfil", "cometfil.all"})
        EXPECT_EQ(read(first + "/" + name), read(second + "/" + name)) << name;
}

}  // namespace
