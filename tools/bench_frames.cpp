// Times one frame of each sky display (Horizon, Zenith, Sky Map) headless,
// beside a bare loop doing only the equatorial-to-horizontal transform of
// every star from its packed codes, in the same process:
//   - the default stars (magnitude cutoffs 1.75, 3.1, 4.2), no comets;
//   - all stars (third cutoff 99: every object of the star file is drawn);
//   - all stars and every comet of cometfil.all;
// and the Horizon of all stars with the precise ephemeris (its stars from the
// precise star file) against the classical one, at the frozen moment and
// with the time stepped a minute every frame.
// The bare loop runs once plain and once with each star's sine and cosine of
// declination taken from a table. A display's frame is measured as the
// difference between a run of 1 + FRAMES frames and a run of 1 frame (both
// open the screen and draw the static frame once), divided by FRAMES; each
// figure is the median over RUNS runs, the runs of all figures interleaved.
//
//   bench_frames [DATA_DIR] [RUNS] [FRAMES]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "catalogue/catalogue.h"
#include "catalogue/comet_file.h"
#include "catalogue/star_file.h"
#include "ephemeris/angles.h"
#include "ephemeris/classical_ephemeris.h"
#include "ephemeris/comet_orbits.h"
#include "ephemeris/displayed_moment.h"
#include "catalogue/precise_star_file.h"
#include "platform/backend.h"
#include "precise/precise_ephemeris.h"
#include "platform/pc_system.h"
#include "menus/menu_setup.h"
#include "shell/environment.h"
#include "services/mouse_services.h"
#include "sky/graphics_layer.h"
#include "sky/sky_display.h"
#include "sky/sky_map_window.h"
#include "timecal/clock_dst.h"

namespace {

using Clock = std::chrono::steady_clock;
volatile double sink;

std::string default_data_dir() {
    std::string here = __FILE__;   // .../tools/bench_frames.cpp
    const size_t slash = here.rfind("/tools/");
    return slash == std::string::npos ? "data" : here.substr(0, slash) + "/data";
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The star codes as the file holds them, and the declination terms of each.
struct BareStar {
    uint16_t ra_code;
    int16_t dec_code;
    double sin_dec, cos_dec;
};

struct BareObserver {
    double latitude, longitude, sin_phi, cos_phi;
};

// The ephemeris of the displays (the classical one, the program's default)
// and the catalogue they draw.
const ClassicalEphemeris classical;
Catalogue catalogue;
GraphicsContext screen;   // the default adapter, opened once

// The transform for one frame's moment: the hour angle from the local
// sidereal time, then altitude and azimuth. `precomputed`: the declination's
// sine and cosine come from the table.
template <bool precomputed>
double bare_frame(const std::vector<BareStar>& stars, const BareObserver& o, DayNumber day,
                  double gmt_hours) {
    const double lst =
        local_sidereal_time(greenwich_sidereal_time(gmt_hours, day), o.longitude);
    double sum = 0.0;
    for (const BareStar& s : stars) {
        double ha = lst - s.ra_code / 2000.0;
        if (ha < 0.0) ha += 24.0;
        else if (ha >= 24.0) ha -= 24.0;
        const double h = ha * 15.0 * RAD_PER_DEG;
        double sin_d, cos_d;
        if (precomputed) {
            sin_d = s.sin_dec;
            cos_d = s.cos_dec;
        } else {
            const double d = s.dec_code / 100.0 * RAD_PER_DEG;
            sin_d = std::sin(d);
            cos_d = std::cos(d);
        }
        const double sin_h = std::sin(h), cos_h = std::cos(h);
        const double sin_a = cos_h * cos_d * o.cos_phi + sin_d * o.sin_phi;
        const double a = std::asin(sin_a);
        const double cos_a = std::sqrt((1.0 - sin_a) * (1.0 + sin_a));
        double az = std::acos((sin_d - sin_a * o.sin_phi) / (cos_a * o.cos_phi)) * DEG_PER_RAD;
        if (sin_h >= 0.0) az = 360.0 - az;
        sum += a * DEG_PER_RAD + az;
    }
    return sum;
}

// Milliseconds of one bare frame, over `frames` frames a step of time apart.
template <bool precomputed>
double time_bare(const std::vector<BareStar>& stars, const BareObserver& o,
                 const DisplayedMoment& m, int frames) {
    const Clock::time_point start = Clock::now();
    double sum = 0.0;
    for (int i = 0; i < frames; ++i)
        sum += bare_frame<precomputed>(stars, o, m.day_number, m.gmt_hours + i * 1e-4);
    sink = sum;
    return ms_since(start) / frames;
}

// Milliseconds of `frames` frames of a display and of its start, run with the
// headless backend and an input script that leaves after them.
// The classical ephemeris and the setup's update mode unless others are given.
double time_display(SkyDisplayKind kind, const MenuSetup& setup, int frames,
                    const Ephemeris* ephemeris = &classical, int update_mode = -1) {
    std::string why;
    if (!pc::start_headless_script("frames " + std::to_string(frames) + "\nkey esc\n", why)) {
        std::fprintf(stderr, "bench_frames: %s\n", why.c_str());
        std::exit(1);
    }
    SkyDisplayParams params;
    params.kind = kind;
    params.ephemeris = ephemeris;
    params.catalogue = &catalogue;
    params.body_on = setup.body_on;
    params.longitude = setup.longitude;
    params.latitude = setup.latitude;
    params.zone = zone_of(setup);
    params.time = setup.universal_time;
    params.trails_on = setup.trails_on;
    params.update_mode =
        update_mode < 0 ? setup.update_mode : static_cast<int16_t>(update_mode);
    params.update_rate = setup.update_rate;
    params.enlarged_stars = setup.enlarged_stars;
    params.comets_on = setup.comets_on;
    params.third_cutoff = setup.magnitude_cutoff[2];
    params.graphics = &screen;
    params.view.horizon_azimuth = setup.horizon_azimuth;
    params.view.zenith_angle = setup.zenith_angle;
    if (kind == SKY_MAP) params.view.map_window = map_window_from_setup(setup, screen_aspect());
    const Clock::time_point start = Clock::now();
    run_sky_display(params);
    return ms_since(start);
}

// Microseconds of one comet's place in the sky (the orbit, then right
// ascension and declination), as a frame computes it before projecting.
double comet_places_us(DayNumber day, int frames) {
    CometCache cache;
    const Clock::time_point start = Clock::now();
    double sum = 0.0;
    for (int i = 0; i < frames; ++i)
        for (const CometRecord* c = catalogue.comet_list; c; c = c->next) {
            double longitude, latitude, phase, ra, dec;
            comet_position(*c, day + i * 1e-4, longitude, latitude, phase, &cache);
            ecliptic_to_equatorial(longitude, latitude, ra, dec);
            sum += ra + dec;
        }
    sink = sum;
    return ms_since(start) * 1000.0 / frames / std::max<int>(1, catalogue.comets_loaded);
}

struct Config {
    const char* name;
    double third_cutoff;
    bool comets;
};

int drawn_stars() {
    int n = 0;
    for (const StarRecord* s = catalogue.star_list->next; s; s = s->next) n += s->star_class != 14;
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : default_data_dir();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
    const int frames = argc > 3 ? std::max(1, std::atoi(argv[3])) : 40;

    char folder[] = "/tmp/bench-frames-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const std::string scratch = folder;
    std::ofstream(scratch + "/script") << "# replaced before each run\n";
    setenv("TELURA_VIDEO", "headless", 1);
    setenv("TELURA_INPUT", (scratch + "/script").c_str(), 1);
    setenv("TELURA_SCREENS", scratch.c_str(), 1);
    setenv("TELURA_CLOCK", "1992-07-04 20:30:00", 1);
    unsetenv("TELURA_TRACE");
    setenv("TZ", "", 1);
    if (std::string start_why; !start_pc_from_environment(start_why)) {
        std::fprintf(stderr, "bench_frames: %s\n", start_why.c_str());
        return 1;
    }
    start_mouse();
    MenuSetup setup;   // the default settings
    if (register_graphics_drivers(screen, {}) != 0 || open_graphics(screen) != 0) {
        std::fprintf(stderr, "bench_frames: no graphics screen\n");
        return 1;
    }

    catalogue.star_file_path = dir + "/starfile";
    StarMagnitudes magnitudes;
    catalogue.star_list = read_star_file(catalogue.star_file_path.c_str(), catalogue.stars_loaded,
                                         NO_MAGNITUDE_LIMIT, 32767, nullptr, nullptr, &magnitudes);
    catalogue.brightest_star_magnitude = magnitudes.brightest;
    catalogue.dimmest_star_magnitude = magnitudes.dimmest;
    const std::string comet_path = dir + "/cometfil.all";
    int16_t comet_count = 0;
    CometRecord* all_comets = load_comet_file(comet_path.c_str(), comet_count, classical);
    if (!catalogue.star_list || catalogue.stars_loaded == 0 || !all_comets) {
        std::fprintf(stderr, "bench_frames: no stars or comets in %s\n", dir.c_str());
        return 1;
    }
    read_clock_gmt(setup.universal_time, zone_of(setup));
    const DisplayedMoment moment =
        displayed_moment_of(classical, setup.universal_time, zone_of(setup), setup.longitude);

    std::vector<BareStar> bare;
    for (const StarRecord* s = catalogue.star_list->next; s; s = s->next) {
        const double d = star_dec_degrees(*s) * RAD_PER_DEG;
        bare.push_back({s->ra_code, s->dec_code, std::sin(d), std::cos(d)});
    }
    const double phi = setup.latitude * RAD_PER_DEG;
    const BareObserver observer{setup.latitude, setup.longitude, std::sin(phi), std::cos(phi)};

    const Config configs[] = {{"default stars", setup.magnitude_cutoff[2], false},
                              {"all stars", 99.0, false},
                              {"all stars, comets", 99.0, true}};
    const SkyDisplayKind kinds[] = {SKY_HORIZON, SKY_ZENITH, SKY_MAP};
    const char* const kind_names[] = {"Horizon", "Zenith", "Sky Map"};
    const double default_third_cutoff = setup.magnitude_cutoff[2];

    std::vector<AstrometricStar> precise_stars;
    std::string why;
    int16_t records = 0;
    for (const StarRecord* s = catalogue.star_list->next; s; s = s->next)
        records = std::max<int16_t>(records, s->record_index + 1);
    if (!read_precise_star_file(dir + "/" + PRECISE_STAR_FILE_NAME, records, precise_stars, why))
        std::fprintf(stderr, "bench_frames: %s/%s %s\n", dir.c_str(), PRECISE_STAR_FILE_NAME,
                     why.c_str());
    const PreciseEphemeris precise(precise_stars);
    // Classical and precise, frozen and stepped a minute a frame (mode 2).
    std::vector<double> horizon_runs[2][2][2];

    std::vector<double> bare_plain, bare_pre, places;
    std::vector<double> long_runs[3][3], short_runs[3][3];
    int drawn[3] = {0, 0, 0};
    for (int run = 0; run < runs; ++run) {
        bare_plain.push_back(time_bare<false>(bare, observer, moment, 50));
        bare_pre.push_back(time_bare<true>(bare, observer, moment, 50));
        catalogue.comet_list = all_comets;
        catalogue.comets_loaded = comet_count;
        places.push_back(comet_places_us(moment.day_number, 5));
        for (int c = 0; c < 3; ++c) {
            const Config& config = configs[c];
            setup.magnitude_cutoff[2] = config.third_cutoff;
            setup.comets_on = config.comets ? 1 : 0;
            catalogue.comet_list = config.comets ? all_comets : nullptr;
            classify_stars(catalogue.star_list, setup.magnitude_cutoff[0], setup.magnitude_cutoff[1],
                           setup.magnitude_cutoff[2], 1);
            drawn[c] = drawn_stars();
            for (int k = 0; k < 3; ++k) {
                long_runs[c][k].push_back(time_display(kinds[k], setup, 1 + frames));
                short_runs[c][k].push_back(time_display(kinds[k], setup, 1));
            }
        }
        setup.magnitude_cutoff[2] = 99.0;
        setup.comets_on = 0;
        catalogue.comet_list = nullptr;
        classify_stars(catalogue.star_list, setup.magnitude_cutoff[0], setup.magnitude_cutoff[1],
                       setup.magnitude_cutoff[2], 1);
        for (int e = 0; e < 2; ++e)
            for (int stepped = 0; stepped < 2; ++stepped) {
                const Ephemeris* ephemeris = e ? static_cast<const Ephemeris*>(&precise) : &classical;
                horizon_runs[e][stepped][0].push_back(
                    time_display(SKY_HORIZON, setup, 1 + frames, ephemeris, stepped ? 2 : 0));
                horizon_runs[e][stepped][1].push_back(
                    time_display(SKY_HORIZON, setup, 1, ephemeris, stepped ? 2 : 0));
            }
        setup.magnitude_cutoff[2] = default_third_cutoff;
    }
    close_graphics();

    const double plain = median(bare_plain), pre = median(bare_pre);
    double per_frame[3][3];
    for (int c = 0; c < 3; ++c)
        for (int k = 0; k < 3; ++k)
            per_frame[c][k] = (median(long_runs[c][k]) - median(short_runs[c][k])) / frames;

    std::printf("Sky display frames headless, milliseconds per frame (median of %d runs of "
                "%d frames)\n\n", runs, frames);
    std::printf("%-40s %9s %9s %9s\n", "", kind_names[0], kind_names[1], kind_names[2]);
    for (int c = 0; c < 3; ++c) {
        char label[64];
        if (configs[c].comets)
            std::snprintf(label, sizeof label, "%s (%d + %d comets)", configs[c].name, drawn[c],
                          comet_count);
        else
            std::snprintf(label, sizeof label, "%s (%d)", configs[c].name, drawn[c]);
        std::printf("%-40s %9.3f %9.3f %9.3f\n", label, per_frame[c][0], per_frame[c][1],
                    per_frame[c][2]);
    }
    std::printf("\nBare loop over %zu stars: plain %.3f ms, declination terms precomputed %.3f ms\n",
                bare.size(), plain, pre);
    std::printf("All stars against the bare loop with precomputed terms: Horizon %.2f, "
                "Zenith %.2f, Sky Map %.2f (aims 1.3, 1.3, 0.9)\n",
                per_frame[1][0] / pre, per_frame[1][1] / pre, per_frame[1][2] / pre);
    std::printf("All stars against the plain bare loop: Horizon %.2f, Zenith %.2f, "
                "Sky Map %.2f\n",
                per_frame[1][0] / plain, per_frame[1][1] / plain, per_frame[1][2] / plain);
    const double place = median(places);
    std::printf("Comets, microseconds each a frame: the place alone (orbit, right ascension and "
                "declination) %.3f;\n  added to a frame: ", place);
    for (int k = 0; k < 3; ++k)
        std::printf("%s %.3f (%.3f beyond the place)%s", kind_names[k],
                    (per_frame[2][k] - per_frame[1][k]) * 1000.0 / comet_count,
                    (per_frame[2][k] - per_frame[1][k]) * 1000.0 / comet_count - place,
                    k < 2 ? ", " : "\n");
    double horizon[2][2];
    for (int e = 0; e < 2; ++e)
        for (int stepped = 0; stepped < 2; ++stepped)
            horizon[e][stepped] =
                (median(horizon_runs[e][stepped][0]) - median(horizon_runs[e][stepped][1])) / frames;
    std::printf("Horizon, all stars, classical and precise (%zu full-precision stars): "
                "frozen moment %.3f and %.3f ms (%.2f times; aim 1.5),\n  a minute a frame "
                "%.3f and %.3f ms (%.2f times; aim 3)\n",
                precise_stars.size(), horizon[0][0], horizon[1][0], horizon[1][0] / horizon[0][0],
                horizon[0][1], horizon[1][1], horizon[1][1] / horizon[0][1]);
    std::remove((scratch + "/script").c_str());
    rmdir(scratch.c_str());
    return 0;
}
