# Sourced by the measuring scripts in tools/: a scratch folder removed at the
# end, a virtual X display, and a process's share of one core from /proc.

work="$(mktemp -d)"
started_pids=()
cleanup() {
    for p in "${started_pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# start_display [WxHxD]: Xvfb on a free display number; exports DISPLAY.
start_display() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 "${1:-1920x1080x24}" -nolisten tcp >/dev/null 2>&1 &
    started_pids+=("$!")
    exec 3>&-
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
}

# CPU ticks (user + system) of a process so far.
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# share LABEL PID SECONDS ERRFILE: the process's CPU share over SECONDS,
# then the process is ended.
share() {
    local label="$1" pid="$2" seconds="$3" err="$4" hz t0 t1
    hz="$(getconf CLK_TCK)"
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "$label: the program ended early: $(cat "$err")" >&2
        return 1
    fi
    t0="$(ticks "$pid")"
    sleep "$seconds"
    t1="$(ticks "$pid")"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$seconds" -v l="$label" \
        'BEGIN { printf "%-44s %5.2f%% of one core\n", l, 100 * (b - a) / hz / s }'
}
