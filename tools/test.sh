#!/usr/bin/env bash
# Checks the layers' includes, builds everything with address and undefined-behaviour
# sanitizers and runs every test, then the browser build's play test and short fuzz runs.
# Usage: tools/test.sh
set -euo pipefail
source "$(dirname "$0")/script-help.sh"
cd "$(dirname "$0")/.."
tools/setup.sh
tools/check_layers.py
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRD_SANITIZE=ON -DRD_WERROR=ON >/dev/null
cmake --build build/asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
tools/check_test_names.sh build/asan
ctest --test-dir build/asan --output-on-failure -j "$(nproc)"

# The browser build and its play test in headless Chromium as a phone. On a fresh machine this
# installs Emscripten and Chromium and builds the libraries once (about 8 minutes on 4 cores;
# the prefix stays in ~/.cache/rookie-designer-web for the next run).
tools/web.sh
tools/web-test.sh

# Short fuzz runs of every parser of outside input where clang is there (tools/fuzz.sh for long runs).
if command -v clang++ > /dev/null; then
  tools/fuzz.sh 10
fi
