#!/usr/bin/env bash
# Builds the libraries TELURA links, for WebAssembly, from Debian's own source
# packages: zlib, libpng, SDL2, pixman, cairo, ERFA and cctz (from abseil), installed into
# build-web/deps/prefix. Each library is built once; a stamp file marks it done,
# so a second run only checks. Sourced settings: EM_CONFIG and EM_CACHE point
# into build-web/emscripten (the system's emscripten cache is read-only).
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
web="${TELURA_WEB_DIR:-$top/build-web}"
deps="$web/deps"
src="$deps/src"
prefix="$deps/prefix"
jobs="${TELURA_JOBS:-$(nproc)}"
mkdir -p "$src" "$prefix" "$deps/stamps"
# shellcheck source=tools/web-env.sh
source "$top/tools/web-env.sh"

# The unpacked source folder of a Debian source package, fetched once.
source_dir() {
  local package="$1" dir
  dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$2*" | head -n 1)
  if [ -z "$dir" ]; then
    (cd "$src" && apt-get source -qq "$package" >/dev/null 2>&1) || true
    dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$2*" | head -n 1)
    if [ -z "$dir" ]; then
      # Some mirrors lack a package's Debian diff: its upstream tarball, as
      # Debian ships it, is the source all the same.
      local orig
      orig=$(find "$src" -maxdepth 1 -name "${package}_*.orig.tar.*" | head -n 1)
      [ -n "$orig" ] && tar -xf "$orig" -C "$src"
      dir=$(find "$src" -maxdepth 1 -mindepth 1 -type d -name "$2*" | head -n 1)
    fi
    [ -n "$dir" ] ||
      { echo "build-web: cannot fetch the source package $package (is a deb-src line set?)" >&2; exit 1; }
  fi
  printf '%s\n' "$dir"
}

built() { [ -f "$deps/stamps/$1" ]; }
mark() { touch "$deps/stamps/$1"; }
log() { printf 'build-web: %s\n' "$*" >&2; }

common_cflags="-O2"
# Debian's patches leave some autotools inputs newer than their outputs; the
# shipped configure scripts are used as they are.
no_autotools="ACLOCAL=true AUTOCONF=true AUTOMAKE=true AUTOHEADER=true"
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"   # emconfigure hands this on as PKG_CONFIG_PATH

if ! built zlib; then
  log "zlib"
  d=$(source_dir zlib zlib-)
  rm -rf "$deps/build/zlib" && mkdir -p "$deps/build/zlib"
  (cd "$deps/build/zlib" && CFLAGS="$common_cflags" emconfigure "$d/configure" --static --prefix="$prefix" >/dev/null &&
   emmake make -j"$jobs" libz.a >/dev/null && emmake make install >/dev/null)
  mark zlib
fi

# A library of CMake: STAMP, what to call it, its source package and folder
# prefix, then its options.
cmake_library() {
  local stamp="$1" name="$2" package="$3" folder="$4" d
  shift 4
  built "$stamp" && return 0
  log "$name"
  d=$(source_dir "$package" "$folder")
  rm -rf "$deps/build/$stamp" && mkdir -p "$deps/build/$stamp"
  emcmake cmake -S "$d" -B "$deps/build/$stamp" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    "$@" >/dev/null
  cmake --build "$deps/build/$stamp" -j"$jobs" >/dev/null
  cmake --install "$deps/build/$stamp" >/dev/null
  mark "$stamp"
}

cmake_library libpng libpng libpng1.6 libpng1.6- -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
cmake_library sdl2 SDL2 libsdl2 libsdl2- -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF

if ! built pixman; then
  log "pixman"
  d=$(source_dir pixman pixman-)
  rm -rf "$deps/build/pixman" && mkdir -p "$deps/build/pixman"
  (cd "$deps/build/pixman" && CFLAGS="$common_cflags" emconfigure "$d/configure" --host=wasm32-unknown-emscripten \
     --prefix="$prefix" --disable-shared --enable-static --disable-openmp --disable-gtk --disable-libpng \
     --disable-mmx --disable-sse2 --disable-ssse3 --disable-vmx --disable-arm-simd --disable-arm-neon \
     --disable-arm-iwmmxt --disable-mips-dspr2 --disable-gcc-inline-asm >/dev/null &&
   emmake make -j"$jobs" -C pixman >/dev/null && emmake make -C pixman install >/dev/null &&
   emmake make install-pkgconfigDATA >/dev/null)
  mark pixman
fi

if ! built cairo; then
  log "cairo"
  d=$(source_dir cairo cairo-)
  rm -rf "$deps/build/cairo" && mkdir -p "$deps/build/cairo"
  (cd "$deps/build/cairo" && CFLAGS="$common_cflags -DCAIRO_NO_MUTEX=1" \
     CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" \
     ax_cv_c_float_words_bigendian=no emconfigure "$d/configure" --host=wasm32-unknown-linux --prefix="$prefix" \
     --disable-shared --enable-static --enable-pdf=yes --enable-png=yes --enable-ps=no --enable-svg=no \
     --enable-script=no --enable-ft=no --enable-fc=no --enable-xlib=no --enable-xlib-xrender=no \
     --enable-xcb=no --enable-xcb-shm=no --enable-gobject=no --enable-trace=no --enable-interpreter=no \
     --enable-full-testing=no --enable-gtk-doc=no --enable-symbol-lookup=no --disable-valgrind \
     --enable-pthread=no >/dev/null &&
   emmake make -j"$jobs" -C src $no_autotools >/dev/null && emmake make -C src install $no_autotools >/dev/null)
  mark cairo
fi

if ! built erfa; then
  log "ERFA"
  d=$(source_dir erfa erfa-)
  rm -rf "$deps/build/erfa" && mkdir -p "$deps/build/erfa" "$prefix/include"
  # Its version file reads the version that configure would have written.
  version=$(sed -n 's/^AC_INIT(\[erfa\],\[\([0-9.]*\)\]).*/\1/p' "$d/configure.ac")
  sofa=$(sed -n 's/^AC_DEFINE(\[SOFA_VERSION\], \["\([0-9]*\)"\].*/\1/p' "$d/configure.ac")
  IFS=. read -r major minor micro <<<"$version"
  cat > "$deps/build/erfa/config.h" <<CONFIG
#define PACKAGE_VERSION "$version"
#define PACKAGE_VERSION_MAJOR $major
#define PACKAGE_VERSION_MINOR $minor
#define PACKAGE_VERSION_MICRO $micro
#define SOFA_VERSION "$sofa"
CONFIG
  # The source package carries no generated configure script; the library is
  # its C files (less the self-test), compiled as they are.
  for c in "$d"/src/*.c; do
    case "$(basename "$c")" in t_erfa_c*.c) continue ;; esac
    printf '%s\0' "$c"
  done | (cd "$deps/build/erfa" && xargs -0 -n 16 -P "$jobs" emcc $common_cflags -DHAVE_CONFIG_H -I. -c)
  emar rcs "$prefix/lib/liberfa.a" "$deps/build/erfa"/*.o
  cp "$d/src/erfa.h" "$d/src/erfam.h" "$prefix/include/"
  mark erfa
fi
# cctz (civil time in named zones): Debian's mirror keeps its source in the
# copy that abseil carries; the program includes <cctz/time_zone.h> and names
# cctz::, which a small header maps onto abseil's namespace.
if ! built cctz; then
  log "cctz (abseil's copy)"
  d=$(source_dir abseil abseil-)
  rm -rf "$deps/build/cctz" && mkdir -p "$deps/build/cctz" "$prefix/include/cctz"
  find "$d/absl/time/internal/cctz/src" -name '*.cc' ! -name '*_test.cc' ! -name '*benchmark*' -print0 |
    (cd "$deps/build/cctz" && xargs -0 -n 4 -P "$jobs" em++ -std=c++17 $common_cflags -fexceptions -I"$d" -c)
  emar rcs "$prefix/lib/libcctz.a" "$deps/build/cctz"/*.o
  (cd "$d" && find absl -name "*.h" -exec cp --parents {} "$prefix/include/" \;)
  cat > "$prefix/include/cctz/time_zone.h" <<'HEADER'
#pragma once
#include "absl/time/internal/cctz/include/cctz/time_zone.h"
namespace cctz = absl::time_internal::cctz;
HEADER
  mark cctz
fi
log "dependencies ready in $prefix"
