#!/usr/bin/env bash
# CPU time the game spends in a window that shows a still screen for five seconds: started
# under a virtual X server, left to settle, then its CPU time read twice from /proc.
# Usage: bench/idle_cpu.sh [BUILD_DIR] [SCENE]   (default: build/release, scenes/gallery.json)
set -euo pipefail
source "$(dirname "$0")/../tools/script-help.sh"
cd "$(dirname "$0")/.."
build=${1:-build/release}
scene=${2:-scenes/gallery.json}
game="$build/src/app/rookie-designer"
[ -x "$game" ] || { echo "idle_cpu: build $game first" >&2; exit 1; }
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
export GAME="$game" SCENE="$scene" PROFILE="$profile"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$GAME" --scene "$SCENE" --profile "$PROFILE" 2>/dev/null &
  pid=$!
  sleep 2
  ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
  start=$(ticks)
  sleep 5
  end=$(ticks)
  hz=$(getconf CLK_TCK)
  awk -v s="$start" -v e="$end" -v hz="$hz" "BEGIN { printf \"start-up: %.2f s CPU; five idle seconds: %.3f s CPU\n\", s / hz, (e - s) / hz }"
  kill -TERM $pid
  wait $pid
'
