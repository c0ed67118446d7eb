#!/usr/bin/env bash
# The web build's figures for the README: .wasm size, time to the main menu
# and the idle main menu's CPU in headless Chromium (builds the site first
# when it is not there). bash tools/bench_web.sh [SECONDS]
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
site="${TELURA_WEB_DIR:-$top/build-web}/site"
[ -f "$site/telura.wasm" ] || bash "$top/tools/build-web.sh"
[ -d "$top/tests/web/node_modules/playwright-core" ] ||
  (cd "$top/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
node "$top/tools/bench_web.js" "$site" "${1:-10}"
