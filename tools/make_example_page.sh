#!/usr/bin/env bash
# Makes docs/printed-sky-map.png, the example printed page of the README: a
# headless run shows the Sky Map of the shipped catalogue for 4 July 1992,
# 20:30, and prints it with TELURA_PRINTER naming a PNG (216 dots per inch,
# letter paper).
#
#   tools/make_example_page.sh [PATH/TO/telura]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
telura="${1:-$top/build/telura}"
[ -x "$telura" ] || { echo "no program at $telura (build the target telura)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'key 1\nframes 1\nkey l\nframes 2\nkey esc\nwait\nkey esc\nkey y\n' > "$work/script"
(cd "$work" && TELURA_VIDEO=headless TELURA_INPUT="$work/script" TELURA_SCREENS="$work" \
   TELURA="$top/data/" TELURA_CLOCK="1992-07-04 20:30:00" TELURA_PAPER=letter \
   TELURA_PRINTER="$work/page.png" "$telura" -s)
mkdir -p "$top/docs"
cp "$work/page.png" "$top/docs/printed-sky-map.png"
echo "wrote $top/docs/printed-sky-map.png"
