// Timing of the benchmark programs in tools/.
#pragma once
#include <algorithm>
#include <chrono>
#include <vector>

struct Figures { double min, median; };

// Runs `work` (which takes the run number) `runs` times, each run `inner`
// times over, and gives the time of one call in microseconds.
template <class Work>
Figures measure(int runs, int inner, Work work) {
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < inner; ++i) work(run * inner + i);
        auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::micro>(end - start).count() / inner);
    }
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2]};
}
