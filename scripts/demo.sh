#!/usr/bin/env bash
# Builds the libraries and the demo host, then replays the shipped DAX closes.
# Any arguments go to the demo (see scripts/demo.sh --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >&2
cmake --preset default >/dev/null
cmake --build --preset default --target crossover >/dev/null
exec build/default/bin/crossover "$@"
