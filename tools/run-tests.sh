#!/usr/bin/env bash
# Sets up, builds and runs every test: unit tests, end-to-end tests and the
# window smoke test, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzzers (clang) for a fixed number of
# inputs each, then the web build in headless Chromium against the first
# build (its libraries for WebAssembly built once, then reused).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bash "$top/tools/setup-debian.sh"
jobs="${TELURA_JOBS:-$(nproc)}"   # TELURA_JOBS=4 for a shared machine

cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j"$jobs"
(cd "$top/build" && ctest --output-on-failure -j"$jobs")

cmake -S "$top" -B "$top/build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DTELURA_SANITIZE=ON >/dev/null
cmake --build "$top/build-sanitize" -j"$jobs"
(cd "$top/build-sanitize" && \
 ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
 ctest --output-on-failure -j"$jobs")

cmake -S "$top" -B "$top/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
      -DCMAKE_CXX_COMPILER=clang++ -DTELURA_FUZZ=ON >/dev/null
cmake --build "$top/build-fuzz" -j"$jobs" --target fuzzers
(cd "$top/build-fuzz" && ctest --output-on-failure -j"$jobs" -L fuzz)

TELURA_JOBS="$jobs" bash "$top/tools/test-web.sh" "$top/build"
