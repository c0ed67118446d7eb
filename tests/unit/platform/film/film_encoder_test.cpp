// Films: the kind a name asks for, where each screen mode stands in the
// film's frame, a codec the system's libraries do not have, and a film
// ended on the encoder's thread.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/film_encoder.h"
#include "platform/film_recorder.h"
#include "platform/pc_system.h"
#include "support/scratch_dir.h"

namespace {

TEST(FilmName, TheEndingChoosesTheKind) {
    struct Case { const char* name; bool film; pc::FilmKind kind; } cases[] = {
        {"night.mp4", true, pc::FilmKind::MP4},
        {"/films/Night.WEBM", true, pc::FilmKind::WEBM},
        {"a.b.mkv", true, pc::FilmKind::MKV},
        {"orbits.Gif", true, pc::FilmKind::GIF},
        {".mp4", false, pc::FilmKind::MP4},          // no name before the ending
        {"films/.gif", false, pc::FilmKind::MP4},
        {"night.avi", false, pc::FilmKind::MP4},
        {"night.mp4.txt", false, pc::FilmKind::MP4},
        {"mp4", false, pc::FilmKind::MP4},
    };
    for (const Case& c : cases) {
        pc::FilmKind kind = pc::FilmKind::MP4;
        EXPECT_EQ(pc::film_kind_of(c.name, kind), c.film) << c.name;
        EXPECT_EQ(pc::valid_film_name(c.name), c.film) << c.name;
        if (c.film) {
            EXPECT_EQ(kind, c.kind) << c.name;
        }
    }
}

// Every mode of the graphics drivers, and the text screen's picture: the
// largest whole factor within 1280 x 960, centred, at even offsets (whole
// pixels in the halved colour planes of H.264 and VP9).
TEST(FilmPlacement, LargestWholeFactorCentredOnEvenOffsets) {
    struct Case { int w, h, factor, x, y; } cases[] = {
        {640, 480, 2, 0, 0},    {640, 400, 2, 0, 80},   {320, 200, 4, 0, 80},  {640, 350, 2, 0, 130},
        {640, 200, 2, 0, 280},  {720, 348, 1, 280, 306}, {800, 600, 1, 240, 180}, {1024, 768, 1, 128, 96},
    };
    for (const Case& c : cases) {
        pc::FilmPlacement at = pc::film_placement(c.w, c.h);
        EXPECT_EQ(at.factor, c.factor) << c.w << "x" << c.h;
        EXPECT_EQ(at.x, c.x) << c.w << "x" << c.h;
        EXPECT_EQ(at.y, c.y) << c.w << "x" << c.h;
    }
}

TEST(FilmEncoder, ACodecTheLibrariesLackIsToldAndLeavesNoFile) {
    const std::string folder = make_scratch_dir("telura-film");
    const std::string path = folder + "/night.mp4";
    pc::FilmEncoder film;
    pc::FilmOptions options;
    options.encoder = "no-such-encoder";
    std::string why;
    EXPECT_FALSE(film.open(path, pc::FilmKind::MP4, options, why));
    EXPECT_NE(why.find("no H.264 encoder (no-such-encoder)"), std::string::npos) << why;
    struct stat st {};
    EXPECT_NE(stat(path.c_str(), &st), 0) << "a file was left";
    pc::FilmPicture picture;
    EXPECT_FALSE(film.add(picture, 0, why)) << "a film that never opened took a frame";
    EXPECT_TRUE(film.finish(why));
    rmdir(folder.c_str());
}

// The window's Ctrl+F6 hands the end of a film to the encoder's thread (the
// codec's flush and the rewrite of an .mp4 with its index in front take
// their time, and the screen must go on meanwhile): the file is ended there,
// whole and no longer in fragments, before stop() is called, which then
// only gives the result.
TEST(FilmRecorder, StopSoonEndsTheFileOnTheEncodersThread) {
    const std::string folder = make_scratch_dir("telura-film");
    const std::string path = folder + "/night.mp4";
    pc::FilmRecorder film;
    pc::FilmOptions options;
    options.live = true;
    std::string why;
    ASSERT_TRUE(film.start(path, pc::FilmKind::MP4, options, why)) << why;
    for (int k = 0; k < 20; ++k) {
        pc::FilmPicture picture;
        picture.text = true;
        picture.chars[k][k] = 'A';
        picture.attrs[k][k] = 0x07;
        film.add(std::move(picture), k, true);
    }
    film.stop_soon();
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!film.ended() && std::chrono::steady_clock::now() < give_up)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(film.ended());
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string file = bytes.str();
    EXPECT_EQ(file.find("moof"), std::string::npos) << "still in fragments";
    EXPECT_LT(file.find("moov"), file.find("mdat")) << "the index is not in front";
    EXPECT_TRUE(film.stop(why)) << why;
    EXPECT_FALSE(film.running());
    std::remove(path.c_str());
    rmdir(folder.c_str());
}

}  // namespace
