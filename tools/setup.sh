#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, and any further ones
# named on the command line (the browser build's); skips what is present.
# Usage: tools/setup.sh [PACKAGE...]
set -euo pipefail
source "$(dirname "$0")/script-help.sh"

packages=(
  build-essential cmake ninja-build pkg-config python3
  libsqlite3-dev nlohmann-json3-dev libfmt-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libimgui-dev libfontconfig-dev libncurses-dev
  fonts-noto-cjk fonts-noto-color-emoji fonts-dejavu-core xvfb python3-pyte
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "setup: installing ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
