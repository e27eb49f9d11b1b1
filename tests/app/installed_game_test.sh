#!/usr/bin/env bash
# Installs the built game into a temporary prefix, moves the prefix elsewhere, and starts the
# installed game headless from there: its scenes and pictures must all come from the prefix.
# The installed executable names neither the checkout nor the build folder (unless SANITIZED
# is 1: GCC's sanitizers keep the full source paths in their own records).
# Usage: installed_game_test.sh BUILD_DIR SOURCE_DIR [SANITIZED]
set -euo pipefail
source "$(dirname "$0")/../../tools/script-help.sh"
build=$(realpath "$1")
source_dir=$(realpath "$2")
sanitized=${3:-0}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
mv "$work/prefix" "$work/moved"
prefix=$work/moved
game=$prefix/bin/rookie-designer
share=$prefix/share

fail() { echo "installed game: $*" >&2; exit 1; }
[ -x "$game" ] || fail "no executable at $game"
[ -f "$share/applications/rookie-designer.desktop" ] || fail "no desktop entry"
grep -q '^Icon=rookie-designer$' "$share/applications/rookie-designer.desktop" || fail "desktop entry names no icon"
[ -f "$share/icons/hicolor/scalable/apps/rookie-designer.svg" ] || fail "no icon"
if [ "$sanitized" != 1 ]; then
  strings "$game" > "$work/strings"
  for folder in "$source_dir" "$build"; do
    if grep -m 3 -F "$folder" "$work/strings" > "$work/paths"; then fail "the executable names $folder: $(cat "$work/paths")"; fi
  done
fi

"$game" --headless --frames 30 --seed 7 --profile "$work/profile" 2>"$work/err" || fail "headless run failed: $(cat "$work/err")"

# The gallery's drawn picture and its SVG pictures resolve inside the moved prefix.
answers=$(printf '%s\n' '{"cmd":"report"}' '{"cmd":"read","name":"badge"}' '{"cmd":"read","name":"spinner"}' '{"cmd":"quit"}' |
  "$game" --drive --scene scenes/gallery.json --profile "$work/profile" 2>"$work/err") || fail "driver run failed: $(cat "$work/err")"
content=$share/rookie-designer/content
grep -q "\"picture\":\"$content/Gallery/badge.png\"" <<<"$answers" || fail "badge not from the prefix: $answers"
grep -q "\"picture\":\"$content/Gallery/star.svg\"" <<<"$answers" || fail "star not from the prefix: $answers"
head -n 1 <<<"$answers" | grep -q '"problems":\[\]' || fail "scene report: $(head -n 1 <<<"$answers")"
echo "installed game ran from $prefix"
