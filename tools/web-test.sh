#!/usr/bin/env bash
# Plays the built page (build/web, from tools/web.sh) in headless Chromium as a phone: taps by
# touch, reloads, continues, checks the screenshots (left in build/web-test/) for drawn text;
# then plays it through the accessibility tree alone, as a screen reader's user, and turns the
# phone on its side.
# Usage: tools/web-test.sh
set -euo pipefail
source "$(dirname "$0")/script-help.sh"
cd "$(dirname "$0")/.."
. tools/web-page.sh
web_page_tools
[ -f build/web/game.wasm ] || { echo "web-test: build/web is missing; run tools/web.sh first" >&2; exit 2; }
NODE_PATH="$(web_page_modules)"
export NODE_PATH
web_page_serve
node web/test/play.cjs "$web_url" build/web-test
node web/test/reader.cjs "$web_url" build/web-test
node web/test/landscape.cjs "$web_url" build/web-test
