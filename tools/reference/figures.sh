#!/usr/bin/env bash
# Prints the library's errors against the reference tables (max and 95th percentile per
# quantity, |latitude| <= 60 and above), for both builds. Usage: tools/reference/figures.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
SORVANTA_REFERENCE_FIGURES=1 "$build/bin/sorvanta_tests" --orbit-fp="$PWD/$build/bin/liborbit_fp.so" \
  --orbit-sw="$PWD/$build/bin/liborbit_sw.so" --gtest_filter='*ReferenceTables*' |
  grep -v -e '^\[' -e '^Note:' -e '^skimming:'
