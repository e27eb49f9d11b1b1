#!/usr/bin/env bash
# Every test binary of a build lists the same test names twice running, and no listed case
# shows raw bytes: a name or a printed case that changes between runs breaks test filters,
# ctest's history and the comparison of two runs.
# Usage: tools/check_test_names.sh [build folder, default build/asan]
set -euo pipefail
source "$(dirname "$0")/script-help.sh"
build="${1:-build/asan}"
mapfile -t binaries < <(find "$build/tests" -type f -executable -name 'rd_*_tests' | sort)
if [ "${#binaries[@]}" -eq 0 ]; then
  echo "check_test_names: no test binaries under $build/tests" >&2
  exit 1
fi
first=$(mktemp) second=$(mktemp)
trap 'rm -f "$first" "$second"' EXIT
status=0
for binary in "${binaries[@]}"; do
  "$binary" --gtest_list_tests > "$first"
  "$binary" --gtest_list_tests > "$second"
  if ! diff -u "$first" "$second" > /dev/null; then
    echo "check_test_names: $binary lists different tests from run to run:" >&2
    diff -u "$first" "$second" >&2 || true
    status=1
  fi
  # gtest's fallback for a case without a printer, and a bare index for a case without a name.
  if grep -nE 'byte object <|^  [^ ]+/[0-9]+(  #|$)' "$first" >&2; then
    echo "check_test_names: $binary lists a case by its bytes or its index (see tests/support/CaseName.h)" >&2
    status=1
  fi
done
exit "$status"
