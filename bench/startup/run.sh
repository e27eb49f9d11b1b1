#!/usr/bin/env bash
# Start-up against the floor under one virtual X server (Xvfb), large enough that the game
# opens its window at the full 720×1280 as the floor does.
# Usage: bench/startup/run.sh [BUILD_DIR] [RUNS]   (default: build/release, 30)
set -euo pipefail
source "$(dirname "$0")/../../tools/script-help.sh"
cd "$(dirname "$0")/../.."
build=${1:-build/release}
runs=${2:-30}
for tool in xvfb-run Xvfb python3; do
  command -v "$tool" >/dev/null || { echo "startup: $tool is missing (Debian package xvfb or python3)" >&2; exit 1; }
done
xvfb-run -a -s "-screen 0 1600x1600x24" python3 bench/startup/measure.py "$build" --runs "$runs"
