#!/usr/bin/env bash
# Builds the game in release mode and starts it; arguments go to the game (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DRD_BUILD_TESTS=OFF -DRD_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target rookie-designer
exec build/release/src/app/rookie-designer "$@"
