#!/usr/bin/env bash
# Measures how much of one core TELURA uses in the window, paced at the
# display's rate (60 frames a second on a virtual X display): waiting for a
# key in the main menu, and a real-time Horizon display with the default
# stars and with every star. The CPU time is read from /proc over SECONDS.
# Targets: under 1%, under 5% and under 12% of one core.
#
#   tools/display_cpu.sh [PATH/TO/telura] [SECONDS]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
telura="${1:-$top/build/telura}"
seconds="${2:-10}"
[ -x "$telura" ] || { echo "no program at $telura (build the target telura)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 1; }
command -v xdotool >/dev/null || { echo "xdotool is not installed" >&2; exit 1; }
. "$top/tools/measure_common.sh"

# Data folders: the shipped files with the default setup, and with a setup
# whose third magnitude cutoff shows every star.
mkdir -p "$work/default" "$work/all"
for d in default all; do
    ln -s "$top/data/starfile" "$work/$d/starfile"
    ln -s "$top/data/cometfil" "$work/$d/cometfil"
done
printf '%s\r\n' "all stars" 1 93.210 45.050 6 180.000 45.000 0 1 1 0 1.750 3.100 99.000 \
    1 1 1 1 1 1 1 1 1 1 1 5 0 0 0 6 30 > "$work/all/telura.mnu"
start_display

# measure LABEL DATA KEYS...: starts telura on DATA, types KEYS into its
# window, lets it settle and reports its CPU share.
measure() {
    local label="$1" data="$2" window
    shift 2
    env -u TELURA_FPS -u TELURA_CLOCK -u TELURA_SCALE TELURA="$data/" TELURA_VIDEO=sdl TELURA_SOUND=off \
        "$telura" -s >/dev/null 2>"$work/err" &
    local pid=$!
    started_pids+=("$pid")
    window="$(timeout 20 xdotool search --sync --onlyvisible --name '^TELURA$' | head -n 1)"
    xdotool windowfocus --sync "$window"
    sleep 1
    for k in "$@"; do xdotool key "$k"; sleep 0.2; done
    sleep 2
    share "$label" "$pid" "$seconds" "$work/err"
}

measure "main menu, waiting for a key" "$work/default"
measure "Horizon, real time, default stars" "$work/default" 1
measure "Horizon, real time, all stars" "$work/all" 1
