#!/usr/bin/env bash
# Times the start-up (the start-up screen with -s, reading the catalogue, to
# the main menu and out) headless with every comet of data/cometfil.all, with
# the classical methods and with the precise ephemeris, the runs of the two
# interleaved; prints the median wall time of each and the median of the
# ratios precise / classical of each pair of runs.
#
#   tools/bench_startup.sh [PATH/TO/telura] [RUNS]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
telura="${1:-$top/build/telura}"
runs="${2:-9}"
[ -x "$telura" ] || { echo "no program at $telura (build the target telura)" >&2; exit 1; }
. "$top/tools/measure_common.sh"
mkdir "$work/data"
cp "$top/data/starfile" "$work/data/"
cp "$top/data/cometfil.all" "$work/data/cometfil"
printf 'wait\nkey esc\nkey y\n' > "$work/script"

# Seconds one start takes, with the options given.
start_once() {
    local start end
    start=$(date +%s.%N)
    TELURA_VIDEO=headless TELURA_INPUT="$work/script" TELURA="$work/data/" \
        XDG_CONFIG_HOME="$work/config" TELURA_CLOCK="1992-07-04 20:30:00" \
        "$telura" -s "$@" >/dev/null 2>&1 || { echo "telura $* failed" >&2; exit 1; }
    end=$(date +%s.%N)
    echo "$end - $start" | bc
}

start_once >/dev/null   # warm-up: the files in the page cache
for _ in $(seq "$runs"); do
    echo "$(start_once) $(start_once --precise)"
done > "$work/times"
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "start-up with $(grep -c '^[^*]' "$work/data/cometfil") comet lines, median of $runs runs:"
echo "classical $(cut -d' ' -f1 "$work/times" | median) s"
echo "precise   $(cut -d' ' -f2 "$work/times" | median) s"
echo "precise / classical $(awk '{ print $2 / $1 }' "$work/times" | median)"
