#!/usr/bin/env bash
# Sets up, builds and runs TELURA with the catalogue shipped in data/; setup
# files go to ~/.config/telura/ (XDG_CONFIG_HOME), never into the checkout.
# The manual page goes to ~/.local/share/man/ so that `man telura` works
# (undone by rm ~/.local/share/man/man1/telura.1.gz).
# Extra arguments go to telura (for example -v or -s).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
bash "$top/tools/setup-debian.sh"
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j"$(nproc)" --target telura man_page
# The manual page for `man telura`, in the user's own manual folder.
man_folder="${XDG_DATA_HOME:-$HOME/.local/share}/man"
mkdir -p "$man_folder/man1"
cp "$top/build/telura.1.gz" "$man_folder/man1/telura.1.gz"
if ! man -w telura >/dev/null 2>&1; then
  echo "The manual page is in $man_folder; for 'man telura' add to ~/.profile:" >&2
  echo "  export MANPATH=\"$man_folder:\"" >&2
fi
# build/telura finds the checkout's data/ by itself; a TELURA of the caller
# still chooses another data folder.
if [ -z "${TELURA_VIDEO:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: TELURA opens a window, so run it from a desktop session" >&2
  echo "(or set TELURA_VIDEO=headless with TELURA_INPUT naming an input script)." >&2
  exit 255
fi
exec "$top/build/telura" "$@"
