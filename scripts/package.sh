#!/usr/bin/env bash
# Builds the 32-bit and 64-bit Windows DLLs and zips each with the headers, the README and
# the install note: build/windows-x86/package/*.zip and build/windows-x64/package/*.zip.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --windows
for preset in windows-x86 windows-x64; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" --target package
done
ls build/windows-*/package/*.zip
