#!/usr/bin/env bash
# Measures printing a Sky Map headless: the write calls one print costs (by
# strace, when installed), the time and size of a -P1000 print to a file, and
# the time and size of the page as PDF and as PNG.
#
#   tools/bench_printing.sh [PATH/TO/telura]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
telura="${1:-$top/build/telura}"
[ -x "$telura" ] || { echo "no program at $telura (build the target telura)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$top"/data/* "$work/" 2>/dev/null || true
printf 'key 1\nframes 1\nkey l\nframes 2\nkey esc\nwait\nkey esc\nkey y\n' > "$work/script"

# Prints once to $1 with options $2...; the seconds it took.
print_to() {
    local where="$1"
    shift
    local start end
    start=$(date +%s.%N)
    (cd "$work" && TELURA_VIDEO=headless TELURA_INPUT="$work/script" TELURA_SCREENS="$work" \
       TELURA="$work/" TELURA_CLOCK="1992-07-04 20:30:00" TELURA_PRINTER="$where" \
       ${WRAP:-} "$telura" -s "$@" >/dev/null)
    end=$(date +%s.%N)
    echo "$end - $start" | bc
}

if command -v strace >/dev/null; then
    WRAP="strace -f -qq -e trace=write -o $work/writes" print_to "$work/raw.bin" >/dev/null
    calls=$(grep -c "^[0-9]* *write(" "$work/writes" || true)
    echo "one print: $(stat -c %s "$work/raw.bin") bytes, $calls write calls in all"
    rm -f "$work/raw.bin"
fi
t=$(print_to "$work/long.bin" -P1000)
echo "-P1000 to a file: $(stat -c %s "$work/long.bin") bytes in $t s"
rm -f "$work/long.bin"
t=$(print_to "$work/page.pdf")
echo "page as PDF: $(stat -c %s "$work/page.pdf") bytes in $t s"
t=$(print_to "$work/page.png")
echo "page as PNG: $(stat -c %s "$work/page.png") bytes in $t s"
t=$(print_to "$work/long.pdf" -P1000)
echo "-P1000 page as PDF: $(stat -c %s "$work/long.pdf") bytes in $t s"
