#!/usr/bin/env bash
# Builds TELURA for a web browser into build-web/site/: index.html, telura.js,
# telura.wasm and telura.data (the catalogue and the zones), a folder any
# static file server can serve. Installs Debian's emscripten (and a deb-src
# entry, when apt-get source cannot find the libraries' sources), builds the
# libraries for WebAssembly once (tools/build-web-deps.sh), then the program.
#   TELURA_WEB_DIR   the build folder (default build-web in the checkout)
#   TELURA_JOBS      parallel jobs (default: the number of cores)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
web="${TELURA_WEB_DIR:-$top/build-web}"
jobs="${TELURA_JOBS:-$(nproc)}"
export TELURA_WEB_DIR="$web" TELURA_JOBS="$jobs"
as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
missing=()
for p in emscripten dpkg-dev tzdata; do installed "$p" || missing+=("$p"); done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y "${missing[@]}"
fi

# apt-get source needs a deb-src entry; a fresh machine often has none.
if [ ! -f "$web/deps/stamps/cctz" ] && ! apt-get source --print-uris -qq zlib >/dev/null 2>&1; then
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$codename" "$codename" | "${as_root[@]}" tee /etc/apt/sources.list.d/telura-src.sources >/dev/null
  "${as_root[@]}" apt-get update
fi

bash "$top/tools/build-web-deps.sh"
# shellcheck source=tools/web-env.sh
source "$top/tools/web-env.sh"
prefix="$web/deps/prefix"
emcmake cmake -S "$top" -B "$web/telura" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTELURA_WEB_PREFIX="$prefix" >/dev/null
cmake --build "$web/telura" -j"$jobs" --target telura

site="$web/site"
mkdir -p "$site"
cp "$top/web/index.html" "$web/telura/telura.js" "$web/telura/telura.wasm" "$web/telura/telura.data" "$site/"
cp "$top/data/icons/hicolor/48x48/apps/telura.png" "$site/favicon.png"
printf 'build-web: the site is in %s (bash tools/run-web.sh serves it)\n' "$site" >&2
