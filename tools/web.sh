#!/usr/bin/env bash
# Builds the game for phone browsers into build/web/: installs the packages, builds the
# libraries once into a cached prefix (tools/web-libraries.sh), builds the game with
# Emscripten, cuts the fonts down to the characters in use, packs content and fonts, and writes
# the page with its manifest, icons and offline worker, each file also precompressed.
# Usage: tools/web.sh [--serve [PORT]]   (--serve then serves build/web on 127.0.0.1)
set -euo pipefail
source "$(dirname "$0")/script-help.sh"
cd "$(dirname "$0")/.."

main() {
  local serve=0 port=8080
  while [ $# -gt 0 ]; do
    case "$1" in
      --serve)
        serve=1
        if [[ "${2:-}" =~ ^[0-9]+$ ]]; then port="$2"; shift; fi
        ;;
      *) echo "web.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
    esac
    shift
  done

  tools/setup.sh emscripten dpkg-dev tcl fonttools librsvg2-bin brotli
  local prefix
  prefix="$(tools/web-libraries.sh)"
  export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
  export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""

  local build=build/web-build out=build/web
  mkdir -p build
  # A cache made against another library prefix keeps that prefix's paths: start afresh.
  if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^CMAKE_PREFIX_PATH:.*=$prefix\$" "$build/CMakeCache.txt"; then
    rm -rf "$build"
  fi
  # C++ exceptions are caught in the game (scene files, components), so they are kept. clang
  # 14 warns that its coroutine types are on their way into std, which is what ours wait for.
  emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRD_BUILD_TESTS=OFF \
    -DRD_BUILD_BENCH=OFF -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DRD_IMGUI_BACKENDS="$prefix/share/imgui/backends" -DCMAKE_CXX_FLAGS="-fexceptions -Wno-deprecated-experimental-coroutine" \
    -DCMAKE_EXE_LINKER_FLAGS="-fexceptions" >"$build.configure.log" 2>&1 ||
    { tail -30 "$build.configure.log" >&2; exit 1; }
  nice cmake --build "$build" --target rookie-designer

  [ -f content/Gallery/badge.png ] ||
    echo "web.sh: content/Gallery/badge.png is drawn by the desktop build; the gallery shows it only after one" >&2
  python3 tools/web-fonts.py "$build/fonts" content src
  rm -rf "$out"
  mkdir -p "$out"
  python3 /usr/share/emscripten/tools/file_packager.py "$out/game.data" --preload content@/content \
    "$build/fonts@/fonts" --js-output="$out/game-data.js" 2>&1 | { grep -v FORCE_FILESYSTEM || true; } >&2
  cp "$build/src/app/game.js" "$build/src/app/game.wasm" web/index.html web/manifest.webmanifest web/sw.js \
    web/loader.js web/reader.js "$out/"
  page_icons "$out"

  # The build's version names the offline cache, so a new build replaces the old files.
  local version files
  version="$(cat "$out"/game.* "$out"/game-data.js web/*.* | sha256sum | cut -c1-12)"
  files="$(cd "$out" && ls | grep -v -e '^sw.js$' -e '^index.html$' | sed "s/.*/'&?v=$version'/" | paste -sd, -)"
  sed -i "s/@VERSION@/$version/; s/@WASM_BYTES@/$(stat -c %s "$out/game.wasm")/; s/@DATA_BYTES@/$(stat -c %s "$out/game.data")/" \
    "$out/loader.js"
  sed -i "s/@VERSION@/$version/g" "$out/index.html" "$out/manifest.webmanifest"
  sed -i "s/@VERSION@/$version/; s/@FILES@/$files/" "$out/sw.js"

  for f in "$out"/*; do
    gzip -9 -k -n "$f"
    brotli -q 11 -k "$f"
  done
  echo "web.sh: built $out (version $version)"
  [ "$serve" -eq 1 ] && exec python3 tools/web-serve.py "$out" 127.0.0.1 "$port"
  return 0
}

page_icons() {  # the art's app icon, as the manifest's sizes
  local out="$1" svg=content/AppIcon/rookie-designer.svg
  if [ ! -f "$svg" ]; then
    echo "web.sh: $svg is missing; the page has no icon" >&2
    return 0
  fi
  cp "$svg" "$out/icon.svg"
  for size in 192 512; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$out/icon-$size.png"
  done
}

main "$@"
