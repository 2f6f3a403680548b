#!/usr/bin/env bash
# Builds and runs every test: the default gcc build, a user's -O3 -march=native build,
# and clang. Stops at the first build that fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

for preset in default native clang; do
  echo "=== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
echo "all builds passed"
