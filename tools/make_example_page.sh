#!/usr/bin/env bash
# Makes docs/printed-sky-map.png, the example printed page of the README: the
# Sky Map of the shipped catalogue for 4 July 1992, 20:30, printed in a
# headless run to a PNG (216 dots per inch, letter paper).
#
#   tools/make_example_page.sh [PATH/TO/telura]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$top/docs"
rm -f "$top/docs/printed-sky-map.png"
TELURA_PAPER=letter bash "$top/tools/print_sky_map.sh" "${1:-$top/build/telura}" "$top/docs/printed-sky-map.png"
echo "wrote $top/docs/printed-sky-map.png"
