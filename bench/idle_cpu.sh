#!/usr/bin/env bash
# CPU time the game spends in a window that shows a still screen: started under a virtual X
# server, the BUTTONs tapped in order (bench/tap_window.py: the main scene's btnStartGame
# btnSkipCG btnCalendarClose reach a waiting card), left to settle, then its CPU time read
# twice from /proc, SECONDS apart. The sound is on; without an audio device the game plays
# none, and SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null gives it one that costs CPU while open.
# Usage: bench/idle_cpu.sh [BUILD_DIR] [SCENE] [SECONDS] [BUTTON...]
#        (default: build/release, scenes/gallery.json, 5, none)
set -euo pipefail
source "$(dirname "$0")/../tools/script-help.sh"
cd "$(dirname "$0")/.."
build=${1:-build/release}
scene=${2:-scenes/gallery.json}
seconds=${3:-5}
buttons="${*:4}"
game="$build/src/app/rookie-designer"
[ -x "$game" ] || { echo "idle_cpu: build $game first" >&2; exit 1; }
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
export GAME="$game" SCENE="$scene" PROFILE="$profile" SECONDS_IDLE="$seconds" BUTTONS="$buttons"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$GAME" --scene "$SCENE" --profile "$PROFILE" --seed 1 2>/dev/null &
  pid=$!
  sleep 2
  [ -z "$BUTTONS" ] || python3 bench/tap_window.py "$GAME" 1280 1024 $BUTTONS
  sleep 2
  ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
  start=$(ticks)
  sleep "$SECONDS_IDLE"
  end=$(ticks)
  hz=$(getconf CLK_TCK)
  awk -v s="$start" -v e="$end" -v hz="$hz" -v n="$SECONDS_IDLE" "BEGIN { printf \"before idling: %.2f s CPU; %d idle seconds: %.3f s CPU\n\", s / hz, n, (e - s) / hz }"
  kill -TERM $pid
  wait $pid
'
