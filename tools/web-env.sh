# Sourced by the web build scripts: an emscripten configuration and cache of
# the build's own (Debian's emscripten keeps a read-only cache of its own).
web="${web:-${TELURA_WEB_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build-web}}"
mkdir -p "$web/emscripten/cache"
if [ ! -f "$web/emscripten/config" ]; then
  cat > "$web/emscripten/config" <<CONFIG
LLVM_ROOT = '/usr/bin'
BINARYEN_ROOT = '/usr'
NODE_JS = '$(command -v node || echo /usr/bin/node)'
CACHE = '$web/emscripten/cache'
LLVM_ADD_VERSION = '14'
CLANG_ADD_VERSION = '14'
CONFIG
fi
export EM_CONFIG="$web/emscripten/config"
export EM_CACHE="$web/emscripten/cache"
# Debian's emscripten runs its JavaScript tools with Debian's node modules
# (acorn, terser); a node from elsewhere does not look there by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
