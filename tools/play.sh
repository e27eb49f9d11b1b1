#!/usr/bin/env bash
# Builds the game in release mode and starts it; arguments go to the game.
# Usage: tools/play.sh [GAME OPTION...]   (--help: this, and the game's options once built)
set -euo pipefail
cd "$(dirname "$0")/.."
game=build/release/src/app/rookie-designer
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  sed -n '2,3s/^# //p' "$0"
  if [ -x "$game" ]; then "$game" --help; else echo "The game lists its options here once tools/play.sh has built it."; fi
  exit 0
fi
tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DRD_BUILD_TESTS=OFF -DRD_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target rookie-designer
exec "$game" "$@"
