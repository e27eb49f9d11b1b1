#!/usr/bin/env bash
# Kill soak: plays real days with the soak player and SIGKILLs it at a random moment, N times
# on one profile; after each kill a fresh process must find the newest save the killed one
# had completed (or one it was finishing, or none when its run had just ended), never an
# older one, and the store must open without a problem line.
# Usage: tools/kill-soak.sh [N] [BUILD_DIR]      (default: 1000 kills, build/asan)
set -euo pipefail
source "$(dirname "$0")/script-help.sh"
cd "$(dirname "$0")/.."
kills=${1:-1000}
build=${2:-build/asan}
[[ $kills =~ ^[0-9]+$ ]] || { echo "kill-soak: N is a number of kills, not \"$kills\" (see --help)" >&2; exit 2; }
player="$build/tests/soak/rd-soak-player"
[ -x "$player" ] || { echo "kill-soak: build $player first" >&2; exit 2; }
profile=$(mktemp -d /tmp/rd-kill-soak.XXXXXX)
trap 'rm -rf "$profile"' EXIT
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

survived=0 exact=0 finishing=0 ended=0 failures=0 saves=0
known=none  # what the last check found
seen="$profile/seen"  # every hash a player reported, to tell an older save from a newer one
: > "$seen"
for ((i = 1; i <= kills; i++)); do
  out="$profile/play.out"
  "$player" play "$profile" content "$i" > "$out" 2> "$profile/play.err" &
  pid=$!
  # Anywhere from the start-up to a few seconds of play.
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.05 + (r % 3000) / 1000 }')"
  if ! kill -KILL "$pid" 2> /dev/null; then
    echo "kill-soak: run $i: the player ended by itself: $(tail -n 3 "$out" "$profile/play.err" | tr '\n' ' ')"
    failures=$((failures + 1))
  fi
  wait "$pid" 2> /dev/null || true  # killed, or ended by itself (counted above)
  reported=$(grep '^saved ' "$out" | cut -d' ' -f2 || true)
  expected=$(tail -n 1 <<< "$reported")
  [ -n "$expected" ] || expected=$known
  saves=$((saves + $(grep -c . <<< "$reported" || true)))
  check=$("$player" check "$profile" content)
  loaded=$(sed -n 's/^loaded //p' <<< "$check")
  errors=$(sed -n 's/^errors //p' <<< "$check")
  if [ "$errors" != "0" ]; then
    echo "kill-soak: run $i: the store reported problems on opening:"
    tail -n 5 "$profile/rookie-designer.log" 2> /dev/null || true
    failures=$((failures + 1))
  elif [ "$loaded" = "$expected" ]; then
    exact=$((exact + 1))
    survived=$((survived + 1))
  elif [ "$loaded" = "none" ]; then
    ended=$((ended + 1))  # a run that ended deletes its save before its player can say so
    survived=$((survived + 1))
  elif ! grep -qx "$loaded" "$seen"; then
    finishing=$((finishing + 1))  # a save made durable just before the kill, not yet reported
    survived=$((survived + 1))
  else
    echo "kill-soak: run $i: expected save $expected, found $loaded"
    failures=$((failures + 1))
  fi
  printf '%s\n' "$reported" "$loaded" >> "$seen"
  known=$loaded
  if compgen -G "$profile/*damaged*" > /dev/null; then
    echo "kill-soak: run $i: a store file was moved aside"
    failures=$((failures + 1))
    break
  fi
done
echo "kill-soak: $kills kills, $survived survived ($exact exactly the last reported save, $finishing one being finished, $ended a run just ended), $saves saves made, $failures failures"
[ "$failures" -eq 0 ]
