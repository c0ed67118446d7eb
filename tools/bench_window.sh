#!/usr/bin/env bash
# Runs bench_window (an all-star Horizon frame in the window, unpaced, beside
# the same frame headless) on a virtual 1920 x 1080 X display.
#
#   tools/bench_window.sh [PATH/TO/bench_window] [FRAMES] [ROUNDS]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bench="${1:-$top/build/tools/bench_window}"
[ -x "$bench" ] || { echo "no benchmark at $bench (build the target bench_window)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }
. "$top/tools/measure_common.sh"
start_display
"$bench" "$top/data" "${2:-400}" "${3:-7}"
