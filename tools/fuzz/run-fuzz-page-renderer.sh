#!/usr/bin/env bash
# Fuzzes the page printer (ESC/P interpreter and page drawing) with libFuzzer
# under AddressSanitizer and UndefinedBehaviorSanitizer.
#   bash tools/fuzz/run-fuzz-page-renderer.sh [SECONDS]   (default 60)
# Inputs that fail are copied to tests/unit/platform_printer/fixtures/, where
# the unit tests replay them.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
seconds="${1:-60}"
work="${TMPDIR:-/tmp}/telura-fuzz-page-renderer"
mkdir -p "$work/corpus" "$work/crashes"
clang++ -std=c++17 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$top" "$top/tools/fuzz/fuzz_page_renderer.cpp" "$top/platform/escp_interpreter.cpp" \
  "$top/platform/page_drawing.cpp" $(pkg-config --cflags --libs cairo cairo-pdf libpng) \
  -o "$work/fuzz_page_renderer"
# A seed: a small print of two lines with every command the printer knows.
printf '\002\0333\030\033L\004\000\200\001\000\377\r\n\r\033L\003\000\000\000\100\r\n\r\014' \
  > "$work/corpus/seed-two-lines"
status=0
(cd "$work/crashes" && ASAN_OPTIONS=detect_leaks=1 "$work/fuzz_page_renderer" \
   -max_total_time="$seconds" -max_len=65536 -rss_limit_mb=2048 "$work/corpus") || status=$?
fixtures="$top/tests/unit/platform_printer/fixtures"
for f in "$work"/crashes/crash-* "$work"/crashes/leak-* "$work"/crashes/timeout-* "$work"/crashes/oom-*; do
  [ -e "$f" ] || continue
  mkdir -p "$fixtures"
  cp "$f" "$fixtures/"
  echo "kept $(basename "$f") in $fixtures"
done
exit "$status"
