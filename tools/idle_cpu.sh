#!/usr/bin/env bash
# Measures how much of one core a program uses while it waits for a key:
# platform_probe waits on its text screen and on its graphics screen, in the
# window on a virtual X display (Xvfb) and headless, and the CPU time it used
# is read from /proc. The target is under 2% of one core.
#
#   tools/idle_cpu.sh [PATH/TO/platform_probe] [SECONDS]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
probe="${1:-$top/build/tools/platform_probe}"
seconds="${2:-5}"
[ -x "$probe" ] || { echo "no probe program at $probe (build the target platform_probe)" >&2; exit 1; }
. "$top/tools/measure_common.sh"

# Runs the probe in mode $2 with the environment that follows, lets it
# settle, then reports its CPU share over $seconds.
measure() {
    local label="$1" mode="$2"
    shift 2
    env "$@" "$probe" "$mode" >/dev/null 2>"$work/err" &
    local pid=$!
    started_pids+=("$pid")
    sleep 1
    share "$label" "$pid" "$seconds" "$work/err"
}

if command -v Xvfb >/dev/null; then
    start_display 1280x1024x24
    measure "window, text screen, waiting" wait-text TELURA_VIDEO=sdl
    measure "window, graphics screen, waiting" wait-graphics TELURA_VIDEO=sdl
else
    echo "Xvfb is not installed: the window was not measured" >&2
fi

# Headless, a wait takes the next line of the input script at once, so a run
# never sleeps: the figure is the CPU time of a whole run that waits for keys.
printf 'wait\n%.0s' $(seq 1 200) > "$work/script"
for mode in wait-text wait-graphics; do
    start="$(date +%s%N)"
    /usr/bin/time -f "%U %S" -o "$work/time" env TELURA_VIDEO=headless TELURA_INPUT="$work/script" \
        "$probe" "$mode" >/dev/null 2>&1 || true
    end="$(date +%s%N)"
    tail -n 1 "$work/time" | awk -v ns="$((end - start))" -v m="$mode" '{ printf "headless, %-24s run of %.0f ms, %.0f ms of CPU\n", m, ns / 1e6, 1000 * ($1 + $2) }'
done
