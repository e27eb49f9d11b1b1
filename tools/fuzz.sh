#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan+UBSan over the whole project) in build/fuzz
# and runs each on a corpus seeded from the shipped content, the tests' fixtures and
# fuzz/seeds. Crashes are kept in build/fuzz/crashes/<target>; a target that plays the game
# keeps its profile in a folder of its own per run (build/fuzz/profiles/<target>.*, kept only
# when the run found something).
# Usage: tools/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]   (default: 3600 s, every target)
set -euo pipefail
source "$(dirname "$0")/script-help.sh"
cd "$(dirname "$0")/.."
seconds=${1:-3600}
shift || true
command -v clang++ > /dev/null || { echo "fuzz: clang++ is needed (tools/setup.sh installs it)" >&2; exit 2; }
out=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRD_FUZZ=ON \
  -DRD_BUILD_TESTS=OFF -DRD_BUILD_BENCH=OFF > /dev/null
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(event_table endings_table game_text saved_game rich_text scene_file driver_line)
cmake --build "$out" --target "${targets[@]/#/fuzz_}" > "$out/build.log" ||
  { tail -n 40 "$out/build.log" >&2; echo "fuzz: the build failed (log $out/build.log)" >&2; exit 1; }

# One seed per file. The table is cut into runs of lines so the fuzzer can splice rows.
seed() {
  local corpus=$out/corpus/$1
  mkdir -p "$corpus"
  [ -n "$(ls -A "$corpus")" ] && return  # a corpus grown by an earlier run is kept
  case $1 in
    event_table)
      split -l 8 content/tables/events.csv "$corpus/events-"
      for f in tests/game/fixtures/*/*.csv tests/game/fixtures/content/tables/*.csv tests/ui/fixtures/*/tables/*.csv; do
        [ -f "$f" ] && cp "$f" "$corpus/fixture-$(echo "$f" | tr / _)"
      done ;;
    endings_table)  # the header over each run of five rows
      awk -v dir="$corpus" 'NR == 1 { header = $0; next }
        { f = dir "/rows-" int((NR - 2) / 5); if (!(f in seen)) { print header > f; seen[f] = 1 } print > f }' \
        content/tables/endings.csv
      for f in tests/ui/fixtures/*/tables/endings.csv; do
        [ -f "$f" ] && cp "$f" "$corpus/fixture-$(echo "$f" | tr / _)"
      done ;;
    game_text)  # condition, flags and relation columns of each row
      awk -F, -v dir="$corpus" 'NR > 1 && NF >= 47 && ($42 != "" || $43 != "" || $26 != "") {
        printf "%s\n%s\n%s", $42, $43, $26 > (dir "/row-" NR); close(dir "/row-" NR) }' content/tables/events.csv ;;
    saved_game) cp fuzz/seeds/saved_game/* "$corpus/" ;;
    rich_text)
      grep -ohE '"text": *"[^"]*"' content/scenes/*.json | sed -E 's/^"text": *"//; s/"$//' | sort -u |
        awk -v dir="$corpus" '{ printf "%s", $0 > (dir "/label-" NR); close(dir "/label-" NR) }'
      for c in "#F5A623" "#fff" "#11223344" "white" "<color=#E74C3C>红</color><b>粗</b>"; do
        printf '%s' "$c" > "$corpus/colour-$(printf '%s' "$c" | md5sum | cut -c1-8)"
      done ;;
    scene_file)
      for f in content/scenes/*.json; do cp "$f" "$corpus/$(basename "$f")"; done ;;
    driver_line)
      grep -ohE '"name": *"[^"]+"' content/scenes/main.json | sed -E 's/.*"([^"]+)"$/\1/' | sort -u | awk 'NR <= 40' |
        while read -r name; do
          printf '{"cmd":"tap","name":"%s"}\n{"cmd":"frames","n":30}\n{"cmd":"read","name":"%s"}\n' "$name" "$name" \
            > "$corpus/tap-$name"
        done
      printf '{"cmd":"help"}\n{"cmd":"tree"}\n{"cmd":"key","key":"1"}\n{"cmd":"resize","width":1080,"height":2400}\n' \
        > "$corpus/commands" ;;
  esac
}

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
status=0
for t in "${targets[@]}"; do
  seed "$t"
  mkdir -p "$out/crashes/$t"
  log=$out/fuzz-$t.log
  mkdir -p "$out/profiles"
  profile=$(mktemp -d "$out/profiles/$t.XXXXXX")
  # One process per target; a unit that takes over 10 s or 2 GB counts as a finding.
  if RD_FUZZ_PROFILE=$profile "$out/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$out/crashes/$t/" -print_final_stats=1 "$out/corpus/$t" > "$log" 2>&1; then
    result=ok
    rm -rf "$profile"
  else
    result=FOUND
    status=1
  fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  echo "fuzz: $t: $result, ${execs:-0} executions in ${seconds} s (log $log)"
done
exit $status
