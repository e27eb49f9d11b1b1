#!/usr/bin/env bash
# The browser build's budgets: what a first visit downloads, compressed (brotli, as the server
# sends it; gzip for browsers without it), and the times from navigation to the first drawn
# screen and to the first card of a new game in headless Chromium on two phones, DPR 2
# (720x1280) and DPR 3 (1080x2400), and to the first screen of a return visit; and the main
# thread's busy share while the first card waits for a tap. Exits 1 when a figure is over its
# budget.
# Usage: bench/web-budget.sh [RUNS]   (needs tools/web.sh first)
set -euo pipefail
source "$(dirname "$0")/../tools/script-help.sh"
cd "$(dirname "$0")/.."
. tools/web-page.sh
DOWNLOAD_BUDGET=$((4 * 1024 * 1024))
FIRST_SCREEN_BUDGET_MS=3000
FIRST_CARD_BUDGET_MS=5000
# Most of the way to the first card is the same on both phones: three taps of a hand that waits
# out each panel's appear guard (about 1.2 s), the content read before the first frame, and the
# browser compiling the game. What the sharper phone adds (2.8 times the pixels to fill, glyphs
# and pictures rasterised 1.5 times as large) measured under 0.2 s: more than this is a cost
# that grows with the screen.
DPR3_EXTRA_BUDGET_MS=600
# A waiting card asks for no frames; what is left is the browser's own housekeeping.
IDLE_CPU_BUDGET_PERCENT=1
IDLE_SECONDS=5

[ -f build/web/game.wasm ] || { echo "web-budget: build/web is missing; run tools/web.sh first" >&2; exit 2; }
over=0
total() {  # total SUFFIX: compressed bytes of every file of the page
  local sum=0 f
  for f in build/web/*; do
    case "$f" in *.gz | *.br) continue ;; esac
    sum=$((sum + $(stat -c %s "$f$1")))
  done
  echo "$sum"
}
br="$(total .br)"
gz="$(total .gz)"
printf 'download: %d bytes brotli, %d bytes gzip (budget %d)\n' "$br" "$gz" "$DOWNLOAD_BUDGET"
for f in build/web/game.wasm build/web/game.data build/web/game.js; do
  printf '  %-22s %9d raw %9d brotli\n' "${f#build/web/}" "$(stat -c %s "$f")" "$(stat -c %s "$f.br")"
done
[ "$br" -le "$DOWNLOAD_BUDGET" ] || { echo "download: over budget"; over=1; }

web_page_tools
NODE_PATH="$(web_page_modules)"
export NODE_PATH
web_page_serve
times="$(node web/test/first-card.cjs "$web_url" "${1:-3}")"
echo "start: $times (ms from navigation, median)"
budget() {  # budget WHAT EXPRESSION LIMIT: EXPRESSION over the phones' times, in ms
  local ms
  ms="$(echo "$times" | python3 -c "import json,sys; t = json.load(sys.stdin); print($2)")"
  [ "$ms" -le "$3" ] || { echo "$1: ${ms} ms, over its budget of $3 ms"; over=1; }
}
for phone in dpr2 dpr3; do
  budget "$phone first screen" "t['$phone']['firstScreenMs']" "$FIRST_SCREEN_BUDGET_MS"
  budget "$phone first card" "t['$phone']['firstCardMs']" "$FIRST_CARD_BUDGET_MS"
done
budget "dpr3's first card beyond dpr2's" "t['dpr3']['firstCardMs'] - t['dpr2']['firstCardMs']" "$DPR3_EXTRA_BUDGET_MS"
idle="$(node web/test/idle.cjs "$web_url" "$IDLE_SECONDS")"
echo "idle: $idle (main thread's busy share of a core, frames asked for per second)"
echo "$idle" | python3 -c "import json,sys; sys.exit(json.load(sys.stdin)['idleCpuPercent'] > $IDLE_CPU_BUDGET_PERCENT)" ||
  { echo "idle: over its budget of $IDLE_CPU_BUDGET_PERCENT % of a core"; over=1; }
exit "$over"
