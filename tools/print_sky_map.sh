#!/usr/bin/env bash
# Prints the Sky Map of the shipped catalogue for 4 July 1992, 20:30, once,
# in a headless run of the program, to the printer WHERE (TELURA_PRINTER).
# Options after WHERE go to the program; TELURA_PAPER is passed on.
#
#   tools/print_sky_map.sh PATH/TO/telura WHERE [OPTIONS...]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
telura="$1"
where="$2"
shift 2
[ -x "$telura" ] || { echo "no program at $telura (build the target telura)" >&2; exit 1; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'key 3\nframes 1\nkey l\nframes 2\nkey esc\nwait\nkey esc\nkey y\n' > "$work/script"
TELURA_VIDEO=headless TELURA_INPUT="$work/script" TELURA_SCREENS="$work" TELURA="$top/data/" \
  TELURA_CLOCK="1992-07-04 20:30:00" TELURA_PRINTER="$where" ${WRAP:-} "$telura" -s "$@" >/dev/null
