#!/usr/bin/env bash
# Measures what recording a film costs.
#  1. The window (a virtual X display at 60 frames a second): an all-star
#     Horizon display stepping a day a frame, recorded with Ctrl+F6 for
#     SECONDS; the frames a second the film holds over the display's run
#     (target: 60, the display's pace, kept).
#  2. Headless: FRAMES frames of the same display with and without
#     `record film.mp4` (H.264, 640 x 480 shown 1280 x 960), seven rounds
#     each; the median time a frame the film adds, the encoding of the last
#     frames included (target: at most 5 ms).
#
#   tools/bench_recording.sh [PATH/TO/telura] [SECONDS] [FRAMES]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
telura="${1:-$top/build/telura}"
seconds="${2:-10}"
frames="${3:-600}"
[ -x "$telura" ] || { echo "no program at $telura (build the target telura)" >&2; exit 1; }
for tool in Xvfb xdotool ffprobe; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 1; }
done
. "$top/tools/measure_common.sh"

# A data folder whose setup shows every star (as tools/display_cpu.sh).
mkdir -p "$work/all" "$work/films"
ln -s "$top/data/starfile" "$work/all/starfile"
ln -s "$top/data/cometfil" "$work/all/cometfil"
printf '%s\r\n' "all stars" 1 93.210 45.050 6 180.000 45.000 0 1 1 0 1.750 3.100 99.000 \
    1 1 1 1 1 1 1 1 1 1 1 5 0 0 0 6 30 > "$work/all/telura.mnu"
clock="2024-08-12 22:30:00"

# 1. The window.
start_display
env -u TELURA_FPS -u TELURA_SCALE TELURA="$work/all/" TELURA_VIDEO=sdl TELURA_SOUND=off TELURA_CLOCK="$clock" \
    TELURA_SCREENS="$work/films" "$telura" -s >/dev/null 2>"$work/err" &
pid=$!
started_pids+=("$pid")
window="$(timeout 20 xdotool search --sync --onlyvisible --name '^TELURA$' | head -n 1)"
xdotool windowfocus --sync "$window"
sleep 1
for k in Tab Return 4 Return Escape; do xdotool key "$k"; sleep 0.2; done   # a day a frame
xdotool key ctrl+F6
sleep 0.5
xdotool key 1
sleep "$seconds"
xdotool key ctrl+F6
sleep 1
for k in Escape Escape y; do xdotool key "$k"; sleep 0.5; done
wait "$pid" || { echo "the window ended with an error: $(cat "$work/err")" >&2; exit 1; }
film="$(ls "$work/films"/*.mp4)"
# The frames' times; the display's run is the second after the key to the
# half second before the end.
ffprobe -v error -select_streams v:0 -show_entries frame=pts_time -of csv=p=0 "$film" > "$work/times"
awk -v s="$seconds" '
    { t[NR] = $1 }
    END {
        from = 1.5; to = 0.5 + s - 0.5; n = 0
        for (i = 1; i <= NR; i++) if (t[i] >= from && t[i] < to) n++
        printf "window: recorded all-star Horizon, a day a frame: %.1f frames a second in the film (target 60)\n", n / (to - from)
    }' "$work/times"

# 2. Headless.
script() {   # script FILE RECORD: FRAMES frames of the Horizon, recorded or not
    {
        printf 'key tab\nkey enter\ntype 4\nkey enter\nkey esc\nwait\nkey 1\nframes 2\n'
        [ "$2" = yes ] && printf 'record film.mp4\n'
        printf 'frames %d\n' "$frames"
        [ "$2" = yes ] && printf 'record stop\n'
        printf 'key esc\nwait\nkey esc\nkey y\n'
    } > "$1"
}
script "$work/plain.txt" no
script "$work/record.txt" yes
run_once() {   # run_once SCRIPT: seconds of one run
    local start end
    start="$(date +%s.%N)"
    TELURA="$work/all/" TELURA_VIDEO=headless TELURA_INPUT="$1" TELURA_SCREENS="$work/films" \
        TELURA_CLOCK="$clock" "$telura" -s >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
    end="$(date +%s.%N)"
    awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}
: > "$work/plain"
: > "$work/record"
for _ in 1 2 3 4 5 6 7; do
    run_once "$work/plain.txt" >> "$work/plain"
    run_once "$work/record.txt" >> "$work/record"
done
median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
awk -v p="$(median "$work/plain")" -v r="$(median "$work/record")" -v n="$frames" 'BEGIN {
    printf "headless: %d all-star Horizon frames in %.2f s, recorded as H.264 in %.2f s: %.2f ms a frame added (target at most 5)\n",
           n, p, r, 1000 * (r - p) / n }'
