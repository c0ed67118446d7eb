// Times loading the shipped catalogue: the full comet file, then the star
// file, as start-up does, without the progress lines of the start-up screen.
// Usage: bench_catalogue [DATA_DIR] [RUNS]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "catalogue/comet_file.h"
#include "catalogue/star_file.h"
#include "ephemeris/classical_ephemeris.h"

namespace {

std::string default_data_dir() {
    std::string here = __FILE__;   // .../tools/bench_catalogue.cpp
    const size_t slash = here.rfind("/tools/");
    return slash == std::string::npos ? "data" : here.substr(0, slash) + "/data";
}

void free_lists(StarList* stars, CometRecord* comets) {
    while (stars) {
        StarRecord* next = stars->next;
        delete stars;
        stars = next;
    }
    while (comets) {
        CometRecord* next = comets->next;
        delete comets;
        comets = next;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : default_data_dir();
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
    const std::string stars = dir + "/starfile", comets = dir + "/cometfil.all";

    std::vector<double> ms;
    int16_t star_count = 0, comet_count = 0;
    const ClassicalEphemeris classical;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        CometRecord* comet_list = load_comet_file(comets.c_str(), comet_count, classical);
        StarList* list = read_star_file(stars.c_str(), star_count, NO_MAGNITUDE_LIMIT, 32767);
        const auto t1 = std::chrono::steady_clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        free_lists(list, comet_list);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("catalogue load: %d objects, %d comets; %d runs: best %.2f ms, median %.2f ms, "
                "worst %.2f ms\n",
                star_count, comet_count, runs, ms.front(), ms[ms.size() / 2], ms.back());
    return 0;
}
