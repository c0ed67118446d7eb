#!/usr/bin/env bash
# Serves TELURA's web build at http://localhost:8000/ (building it first when
# it is not there). TELURA_WEB_PORT: another port.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
site="${TELURA_WEB_DIR:-$top/build-web}/site"
[ -f "$site/telura.wasm" ] || bash "$top/tools/build-web.sh"
port="${TELURA_WEB_PORT:-8000}"
echo "TELURA at http://localhost:$port/ (Ctrl+C stops the server)"
cd "$site" && exec python3 -m http.server --bind 127.0.0.1 "$port"
