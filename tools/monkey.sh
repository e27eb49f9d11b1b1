#!/usr/bin/env bash
# Monkey run: N random driver commands (taps anywhere and on named widgets, keys, frames,
# reads, resizes, reloads, broken lines) on the real game scene under the sanitizers, in
# batches on one profile. Every line must be answered, and no batch may hang.
# Usage: tools/monkey.sh [N] [BUILD_DIR]      (default: 100000 commands, build/asan)
set -euo pipefail
source "$(dirname "$0")/script-help.sh"
cd "$(dirname "$0")/.."
total=${1:-100000}
build=${2:-build/asan}
[[ $total =~ ^[0-9]+$ ]] || { echo "monkey: N is a number of commands, not \"$total\" (see --help)" >&2; exit 2; }
game="$build/src/app/rookie-designer"
[ -x "$game" ] || { echo "monkey: build $game first" >&2; exit 2; }
batch=2000
limit=300  # seconds a batch may take before it counts as stuck
work=$(mktemp -d /tmp/rd-monkey.XXXXXX)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
names=$(grep -rhoE '"name": *"[^"]+"' content/scenes | sed -E 's/.*"([^"]+)"$/\1/' | sort -u | tr '\n' ' ')

sent=0 answered=0 failures=0 round=0
while [ "$sent" -lt "$total" ]; do
  round=$((round + 1))
  n=$((total - sent < batch ? total - sent : batch))
  awk -v n="$n" -v seed="$round" -v names="$names" 'BEGIN {
    srand(seed); split(names, name, " "); count = length(name)
    keys[1] = "\"1\""; keys[2] = "\"2\""; keys[3] = "\"enter\""; keys[4] = "\"escape\""; keys[5] = "\"f1\""
    keys[6] = "\"space\""; keys[7] = "\"f11\""; keys[8] = "\"nope\""; keys[9] = "7"
    for (i = 0; i < n; i++) {
      r = int(rand() * 100)
      if (r < 30) printf "{\"cmd\":\"tap\",\"x\":%d,\"y\":%d}\n", int(rand() * 1600) - 100, int(rand() * 2800) - 100
      else if (r < 50 && count > 0) printf "{\"cmd\":\"tap\",\"name\":\"%s\"}\n", name[1 + int(rand() * count)]
      else if (r < 60) printf "{\"cmd\":\"key\",\"key\":%s}\n", keys[1 + int(rand() * 9)]
      else if (r < 70) printf "{\"cmd\":\"frames\",\"n\":%d}\n", int(rand() * 120)
      else if (r < 74) printf "{\"cmd\":\"seconds\",\"s\":%.2f}\n", rand() * 3
      else if (r < 80 && count > 0) printf "{\"cmd\":\"read\",\"name\":\"%s\"}\n", name[1 + int(rand() * count)]
      else if (r < 83) printf "{\"cmd\":\"tree\"}\n"
      else if (r < 86) printf "{\"cmd\":\"resize\",\"width\":%d,\"height\":%d}\n", int(rand() * 3000) - 200, int(rand() * 3000) - 200
      else if (r < 87) printf "{\"cmd\":\"reload\"}\n"
      else if (r < 88) printf "{\"cmd\":\"report\"}\n"
      else if (r < 92) printf "{\"cmd\":\"tap\",\"x\":%s,\"y\":1e400}\n", (rand() < 0.5 ? "\"a\"" : "-2147483649")
      else if (r < 96) printf "{\"cmd\":\"frames\",\"n\":%d}\n", rand() < 0.5 ? -1 - int(rand() * 2e9) : 10000001 + int(rand() * 2e9)
      else if (r < 98) printf "{\"cmd\":\"%c%c\"}\n", 97 + int(rand() * 26), 97 + int(rand() * 26)
      else printf "{\"cmd\":\"tap\",,%d\n", int(rand() * 9)
    }
  }' > "$work/in"
  rc=0
  timeout "$limit" "$game" --drive --seed "$round" --profile "$work/profile" < "$work/in" > "$work/out" 2> "$work/err" || rc=$?
  got=$(wc -l < "$work/out")
  sent=$((sent + n))
  answered=$((answered + got))
  if [ "$rc" -eq 124 ]; then
    echo "monkey: batch $round is stuck after $got of $n answers"
    failures=$((failures + 1))
  elif [ "$rc" -ne 0 ] || [ "$got" -ne "$n" ]; then
    echo "monkey: batch $round ended with $rc after $got of $n answers:"
    grep -E 'ERROR|runtime error|Sanitizer' "$work/err" | head -n 5 || true
    cp "$work/in" "/tmp/rd-monkey-failed-$round.in"
    failures=$((failures + 1))
  fi
done
echo "monkey: $sent commands in $round batches, $answered answered, $failures failures"
[ "$failures" -eq 0 ]
