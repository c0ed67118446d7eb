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
hz="$(getconf CLK_TCK)"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# CPU ticks (user + system) of a process so far.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Runs the probe in mode $1 with the environment that follows, lets it settle,
# then reports its CPU share over $seconds.
measure() {
    local label="$1" mode="$2"
    shift 2
    env "$@" "$probe" "$mode" >/dev/null 2>"$work/err" &
    local pid=$!
    sleep 1
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$label: the probe ended early: $(cat "$work/err")" >&2
        return 1
    fi
    local t0 t1
    t0="$(ticks "$pid")"
    sleep "$seconds"
    t1="$(ticks "$pid")"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$seconds" -v l="$label" \
        'BEGIN { printf "%-34s %5.2f%% of one core\n", l, 100 * (b - a) / hz / s }'
}

if command -v Xvfb >/dev/null; then
    display=""
    for n in $(seq 90 140); do
        if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
    done
    Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    sleep 1
    measure "window, text screen, waiting" wait-text DISPLAY="$display" TELURA_VIDEO=sdl
    measure "window, graphics screen, waiting" wait-graphics DISPLAY="$display" TELURA_VIDEO=sdl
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
