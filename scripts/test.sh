#!/usr/bin/env bash
# Builds and runs every test: the default gcc build, a user's -O3 -march=native build,
# clang, clang with AddressSanitizer and UndefinedBehaviorSanitizer (the whole suite and a
# bounded run of each fuzz target), ThreadSanitizer on the concurrency test, and the
# 32-bit and 64-bit Windows DLLs under Wine. Stops at the first failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --windows

for preset in default native clang sanitize tsan windows-x86 windows-x64; do
  echo "=== $preset"
  start=$SECONDS
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  if [[ $preset == windows-* ]]; then
    wine_run=build/$preset/wine-run
    # A new Wine prefix takes a while to make; make it once, before the tests.
    "$wine_run" wineboot --init >/dev/null 2>&1 || true
    if ! "$wine_run" cmd /c echo wine-runs 2>/dev/null | grep -q wine-runs; then
      echo "FAILED: Wine cannot run Windows programs here, so the Windows DLLs are untested." >&2
      exit 1
    fi
  fi
  ctest --preset "$preset"
  [[ $preset == windows-* ]] && WINEPREFIX=$PWD/build/$preset/wine-prefix wineserver -k || true
  echo "=== $preset: $((SECONDS - start)) s"
done
echo "all builds passed"
