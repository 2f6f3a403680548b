#!/usr/bin/env bash
# Builds the libraries and the demo host, then replays the shipped DAX closes and draws the
# chart (build/crossover.svg unless --chart names another file). Arguments go to the demo
# (scripts/demo.sh --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >&2
cmake --preset default >/dev/null
cmake --build --preset default --target crossover >/dev/null
args=("$@")
[[ " $* " == *" --chart "* || " $* " == *" --help "* ]] || args+=(--chart build/crossover.svg)
exec build/default/bin/crossover "${args[@]}"
