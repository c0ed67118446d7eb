#!/usr/bin/env bash
# The web build's tests: builds the site (the libraries for WebAssembly only
# the first time), installs the pinned playwright-core from npm, and drives
# the page in headless Chromium against the Linux build in BUILD (default
# build): its program and its text_dump_picture tool.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build}"
bash "$top/tools/build-web.sh"
site="${TELURA_WEB_DIR:-$top/build-web}/site"
(cd "$top/tests/web" && npm ci --no-audit --no-fund --loglevel=error)
node --test-reporter=spec "$top/tests/web/web_test.js" \
  "$site" "$build/telura" "$build/tools/text_dump_picture"
