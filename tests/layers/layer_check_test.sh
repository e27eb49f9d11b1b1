#!/usr/bin/env bash
# The layer check on a small tree under the real layer table: quiet on includes the table
# allows, and naming each include that crosses it (a game-core file reaching up into the
# widgets, a screen including SDL, the scheduler calling up into the run's controller) with its
# file and line.
# Usage: layer_check_test.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../../tools/script-help.sh"
source_dir=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
check() { python3 "$source_dir/tools/check_layers.py" --root "$tree" >"$tree/out" 2>&1; }
fail() { echo "layer check: $*" >&2; cat "$tree/out" >&2; exit 1; }

mkdir -p "$tree/docs" "$tree/src/engine/widgets" "$tree/src/core" "$tree/src/event" "$tree/src/ui" "$tree/src/render"
cp "$source_dir/docs/architecture.md" "$tree/docs/"
printf '#pragma once\n#include <fmt/format.h>\n' >"$tree/src/engine/Log.h"
printf '#pragma once\n#include "engine/Log.h"\n' >"$tree/src/engine/widgets/Widget.h"
printf '#include "core/Stats.h"\n#include "engine/Log.h"\n#include <vector>\n' >"$tree/src/core/Stats.cpp"
printf '#pragma once\n#include <fmt/format.h>\n' >"$tree/src/core/Stats.h"
printf '#include "core/Stats.h"\n#include "engine/widgets/Widget.h"\n' >"$tree/src/ui/Screen.cpp"
printf '#include <SDL.h>\n#include "engine/widgets/Widget.h"\n' >"$tree/src/render/Draw.cpp"
printf '#pragma once\n#include "core/Stats.h"\n' >"$tree/src/core/GameManager.h"
printf '#include "core/Stats.h"\n' >"$tree/src/event/Schedule.cpp"
check || fail "refused a tree that follows the table"

printf '#include "core/Stats.h"\n#include "engine/widgets/Widget.h"\n' >"$tree/src/core/Stats.cpp"
printf '#include <SDL.h>\n' >"$tree/src/ui/Sound.cpp"
printf '#include "core/GameManager.h"\n' >"$tree/src/event/Schedule.cpp"
if check; then fail "passed a tree with includes across the layers"; fi
grep -q 'src/core/Stats.cpp:2: game core may not include "engine/widgets/Widget.h" (widgets)' "$tree/out" ||
  fail "did not name the game-core include of a widget"
grep -q 'src/ui/Sound.cpp:1: game screens may not include <SDL.h> (SDL2)' "$tree/out" || fail "did not name the SDL include"
grep -q 'src/event/Schedule.cpp:1: game core may not include "core/GameManager.h" (run controller)' "$tree/out" ||
  fail "did not name the scheduler's include of the controller"
[ "$(grep -c 'may not include' "$tree/out")" -eq 3 ] || fail "reported more than the three bad includes"
