#!/usr/bin/env bash
# Builds the libraries the browser build links from Debian's own source packages, once, into a
# cached prefix outside the source tree, and prints that prefix. Emscripten's ports would
# download their sources, which this machine cannot; Debian's sources are pinned to versions of
# the release itself (the point-release suites do not keep theirs).
# Usage: tools/web-libraries.sh [--print-prefix]   (only prints where the prefix is or would be)
set -euo pipefail
source "$(dirname "$0")/script-help.sh"

# All in one function, so that bash has read the whole file before it runs any of it.
main() {

  pins=(
    zlib=1:1.2.13.dfsg-1
    libpng1.6=1.6.39-2+deb12u5
    freetype=2.12.1+dfsg-5+deb12u4
    libsdl2=2.26.5+dfsg-1
    libsdl2-ttf=2.20.1+dfsg-2
    libsdl2-image=2.6.3+dfsg-1
    sqlite3=3.40.1-2+deb12u2
    imgui=1.86+ds-1
    nlohmann-json3=3.11.2-2
    fmtlib=9.1.0+ds1-2
  )

  # The prefix is named after what went into it: this script, the pins and the compiler.
  key="$( (cat "$0"; emcc --version 2>/dev/null | head -1) | sha256sum | cut -c1-16)"
  prefix="${XDG_CACHE_HOME:-$HOME/.cache}/rookie-designer-web/$key"
  if [ "${1:-}" = --print-prefix ]; then
    echo "$prefix"
    exit 0
  fi
  # Two checkouts testing at once share the prefix: the second waits and finds it built.
  mkdir -p "$(dirname "$prefix")"
  exec 9>"$prefix.lock"
  flock 9
  if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
  fi

  # Debian's emcc needs its shared Node.js modules for optimised builds.
  export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
  # pkg-config must see the prefix only, never the desktop libraries.
  export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""
  jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

  log() { echo "web libraries: $*" >&2; }

  # apt-get source needs a deb-src entry for the release.
  if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    log "adding a deb-src entry for bookworm"
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
      "${sudo[@]}" tee /etc/apt/sources.list.d/rookie-designer-src.sources >/dev/null
    "${sudo[@]}" apt-get update -qq
  fi

  work="$(mktemp -d "${TMPDIR:-/tmp}/rd-web-libs.XXXXXX")"
  trap 'rm -rf "$work"' EXIT
  rm -rf "$prefix"
  mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"

  fetch() {  # fetch PIN: unpacks the source package into $work and prints its folder
    local name="${1%%=*}" version="${1#*=}"
    version="${version#*:}"
    (cd "$work" && apt-get source -qq --only-source "$1" >/dev/null 2>&1) ||
      { log "cannot fetch the source of $1 (is a deb-src entry for the release there?)"; exit 1; }
    local upstream="${version%-*}"
    upstream="${upstream%+dfsg*}"
    upstream="${upstream%.dfsg*}"
    upstream="${upstream%+ds*}"
    local dir
    dir="$(find "$work" -maxdepth 1 -type d -name "${name}-${upstream}*" | head -1)"
    [ -n "$dir" ] || { log "unpacked source of $1 not found"; exit 1; }
    echo "$dir"
  }

  cmake_build() {  # cmake_build SOURCE_DIR [cmake options...]
    local src="$1"
    shift
    emcmake cmake -S "$src" -B "$src/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
      -DBUILD_SHARED_LIBS=OFF "$@" >"$src/configure.log" 2>&1 ||
      { tail -30 "$src/configure.log" >&2; exit 1; }
    cmake --build "$src/build-web" -j "$jobs" >"$src/build.log" 2>&1 || { tail -30 "$src/build.log" >&2; exit 1; }
    cmake --install "$src/build-web" >/dev/null
  }

  # Their CMake files install no pkg-config file for a static build; the game finds them so.
  sdl_companion_pc() {  # sdl_companion_pc NAME VERSION REQUIRES
    printf 'prefix=%s\nName: %s\nDescription: %s\nVersion: %s\nRequires: %s\nLibs: -L${prefix}/lib -l%s\nCflags: -I${prefix}/include/SDL2\n' \
      "$prefix" "$1" "$1" "$2" "$3" "$1" >"$prefix/lib/pkgconfig/$1.pc"
  }

  started=$SECONDS
  for pin in "${pins[@]}"; do
    name="${pin%%=*}"
    log "building $pin ($((SECONDS - started)) s so far)"
    src="$(fetch "$pin")"
    case "$name" in
      zlib)
        # Its CMake file wants the Windows resource that Debian's source leaves out.
        mkdir -p "$src/obj"
        for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
          inftrees trees uncompr zutil; do
          emcc -O2 -DHAVE_UNISTD_H -c "$src/$f.c" -o "$src/obj/$f.o"
        done
        emar rcs "$prefix/lib/libz.a" "$src"/obj/*.o
        cp "$src/zlib.h" "$src/zconf.h" "$prefix/include/"
        printf 'prefix=%s\nName: zlib\nDescription: zlib\nVersion: 1.2.13\nLibs: -L${prefix}/lib -lz\nCflags: -I${prefix}/include\n' \
          "$prefix" >"$prefix/lib/pkgconfig/zlib.pc"
        ;;
      libpng1.6) cmake_build "$src" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF ;;
      freetype)
        cmake_build "$src" -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON -DFT_DISABLE_BZIP2=ON \
          -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON ;;
      libsdl2) cmake_build "$src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF ;;
      libsdl2-ttf)
        cmake_build "$src" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF
        sdl_companion_pc SDL2_ttf 2.20.1 "sdl2 freetype2"
        ;;
      libsdl2-image)
        # stb decodes PNG and JPEG, nanosvg draws SVG: no further libraries to build.
        cmake_build "$src" -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
          -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
          -DSDL2IMAGE_WEBP=OFF
        sdl_companion_pc SDL2_image 2.6.3 sdl2
        ;;
      sqlite3)
        # The amalgamation is generated from the full source tree (needs tclsh). No write-ahead
        # log: its shared-memory index needs an mmap the browser's file system lacks.
        (cd "$src" && ./configure >configure.log 2>&1 && make sqlite3.c >make.log 2>&1) ||
          { log "sqlite3.c could not be generated"; tail -20 "$src/make.log" >&2; exit 1; }
        emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 -DSQLITE_OMIT_WAL \
          -c "$src/sqlite3.c" -o "$src/sqlite3.o"
        emar rcs "$prefix/lib/libsqlite3.a" "$src/sqlite3.o"
        cp "$src/sqlite3.h" "$src/sqlite3ext.h" "$prefix/include/"
        ;;
      imgui)
        # Built as the desktop package ships it: the library, its headers under include/imgui,
        # and the SDL backends as sources for the game's build.
        mkdir -p "$prefix/include/imgui/backends" "$prefix/share/imgui/backends" "$src/obj"
        for f in imgui imgui_draw imgui_tables imgui_widgets imgui_demo; do
          em++ -O2 -std=c++17 -c "$src/$f.cpp" -o "$src/obj/$f.o"
        done
        emar rcs "$prefix/lib/libimgui.a" "$src"/obj/*.o
        cp "$src"/*.h "$prefix/include/imgui/"
        cp "$src"/backends/imgui_impl_sdl*.h "$prefix/include/imgui/backends/"
        cp "$src"/backends/imgui_impl_sdl*.cpp "$prefix/share/imgui/backends/"
        cat >"$prefix/lib/pkgconfig/imgui.pc" <<EOF
prefix=$prefix
Name: imgui
Description: Dear ImGui
Version: 1.86
Libs: -L\${prefix}/lib -limgui
Cflags: -I\${prefix}/include/imgui
EOF
        ;;
      nlohmann-json3) cmake_build "$src" -DJSON_BuildTests=OFF ;;
      fmtlib) cmake_build "$src" -DFMT_TEST=OFF -DFMT_DOC=OFF ;;
    esac
  done

  touch "$prefix/.complete"
  log "done in $((SECONDS - started)) s: $prefix"
  echo "$prefix"
}

main "$@"
