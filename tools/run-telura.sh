#!/usr/bin/env bash
# Sets up, builds and runs TELURA with the catalogue shipped in data/; setup
# files go to ~/.config/telura/ (XDG_CONFIG_HOME), never into the checkout.
# Extra arguments go to telura (for example -v or -s).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bash "$top/tools/setup-debian.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j"$(nproc)" --target telura
# build/telura finds the checkout's data/ by itself; a TELURA of the caller
# still chooses another data folder.
if [ -z "${TELURA_VIDEO:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: TELURA opens a window, so run it from a desktop session" >&2
  echo "(or set TELURA_VIDEO=headless with TELURA_INPUT naming an input script)." >&2
  exit 255
fi
exec "$top/build/telura" "$@"
