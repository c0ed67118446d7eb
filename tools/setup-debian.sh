#!/usr/bin/env bash
# Installs what building, running and testing TELURA need on Debian 12.
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libpng-dev liberfa-dev libgtest-dev googletest
          libcairo2-dev poppler-utils libcctz-dev tzdata libcups2-dev libpaper-dev
          libavcodec-dev libavformat-dev libswscale-dev libavutil-dev ffmpeg
          cups-daemon cups-client lintian appstream
          python3 xvfb xauth x11-apps x11-utils imagemagick xdotool openbox xdg-user-dirs python3-ephem
          dpkg-dev file desktop-file-utils man-db groff-base mandoc
          clang libclang-rt-dev emscripten chromium nodejs npm)
# npm comes with Node.js where Node.js was installed from elsewhere than
# Debian (and Debian's npm package then conflicts with it).
if command -v npm >/dev/null 2>&1; then
  packages=("${packages[@]/#npm/}")
fi
missing=()
for p in "${packages[@]}"; do
  [ -n "$p" ] || continue
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y "${missing[@]}"
