#!/usr/bin/env bash
# The layer check on panels: a panel's own header and the screen's shared headers pass, and
# a panel including another panel's header is named with its file and line.
# Usage: panel_include_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
check() { python3 "$source_dir/tools/check_layers.py" --root "$tree" >"$tree/out" 2>&1; }
fail() { echo "panel include check: $*" >&2; cat "$tree/out" >&2; exit 1; }

mkdir -p "$tree/docs" "$tree/src/ui/panels" "$tree/src/ui/widgets"
cp "$source_dir/docs/architecture.md" "$tree/docs/"
printf '#pragma once\n' >"$tree/src/ui/ScreenPanel.h"
printf '#pragma once\n' >"$tree/src/ui/widgets/ChangeRows.h"
printf '#pragma once\n#include "ui/ScreenPanel.h"\n' >"$tree/src/ui/panels/HudStrip.h"
printf '#pragma once\n#include "ui/ScreenPanel.h"\n' >"$tree/src/ui/panels/EventCard.h"
printf '#include "ui/panels/HudStrip.h"\n#include "ui/widgets/ChangeRows.h"\n' >"$tree/src/ui/panels/HudStrip.cpp"
printf '#include "ui/panels/HudStrip.h"\n#include "ui/panels/EventCard.h"\n' >"$tree/src/ui/GameUI.cpp"
check || fail "refused panels that include only their own header"

printf '#include "ui/panels/EventCard.h"\n#include "ui/panels/HudStrip.h"\n' >"$tree/src/ui/panels/EventCard.cpp"
if check; then fail "passed a panel that includes another panel's header"; fi
grep -q "src/ui/panels/EventCard.cpp:2: a panel may not include another panel's \"ui/panels/HudStrip.h\"" "$tree/out" ||
  fail "did not name the panel's include of another panel"
[ "$(grep -c 'may not include' "$tree/out")" -eq 1 ] || fail "reported more than the one bad include"
