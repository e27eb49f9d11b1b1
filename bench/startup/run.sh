#!/usr/bin/env bash
# Start-up against the floor under one virtual X server (Xvfb), large enough that the game
# opens its window at the full 720×1280 as the floor does: ROUNDS rounds of RUNS interleaved
# runs, each round's ratios printed with the load average. A second build folder (the game
# before a change) is run in the same rounds.
# Usage: bench/startup/run.sh [BUILD_DIR [OTHER_BUILD_DIR]] [--runs N] [--rounds N]
#        (default: build/release, 10 runs, 5 rounds)
set -euo pipefail
source "$(dirname "$0")/../../tools/script-help.sh"
cd "$(dirname "$0")/../.."
for tool in xvfb-run Xvfb python3; do
  command -v "$tool" >/dev/null || { echo "startup: $tool is missing (Debian package xvfb or python3)" >&2; exit 1; }
done
builds=()
while [ $# -gt 0 ] && [ "${1#--}" = "$1" ]; do builds+=("$1"); shift; done
[ ${#builds[@]} -gt 0 ] || builds=(build/release)
xvfb-run -a -s "-screen 0 1600x1600x24" python3 bench/startup/measure.py "${builds[@]}" "$@"
