#!/usr/bin/env bash
# Measures printing a Sky Map headless: the write calls one print costs (by
# strace, when installed), the time and size of a -P1000 print to a file, and
# the time and size of the page as PDF and as PNG.
#
#   tools/bench_printing.sh [PATH/TO/telura]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
telura="${1:-$top/build/telura}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# Prints once to $1 with the options that follow; the seconds it took.
print_to() {
    local start end
    start=$(date +%s.%N)
    bash "$top/tools/print_sky_map.sh" "$telura" "$@"
    end=$(date +%s.%N)
    echo "$end - $start" | bc
}

if command -v strace >/dev/null; then
    WRAP="strace -f -qq -e trace=write -o $out/writes" print_to "$out/raw.bin" >/dev/null
    echo "one print: $(stat -c %s "$out/raw.bin") bytes, $(grep -c "write(" "$out/writes") write calls in all"
fi
t=$(print_to "$out/long.bin" -P1000)
echo "-P1000 to a file: $(stat -c %s "$out/long.bin") bytes in $t s"
rm -f "$out/long.bin"
for page in page.pdf page.png; do
    t=$(print_to "$out/$page")
    echo "page as ${page#page.}: $(stat -c %s "$out/$page") bytes in $t s"
done
t=$(print_to "$out/long.pdf" -P1000)
echo "-P1000 page as pdf: $(stat -c %s "$out/long.pdf") bytes in $t s"
