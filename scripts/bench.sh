#!/usr/bin/env bash
# Builds the default (gcc, Release) preset and runs the benchmark: every figure through the
# export next to the plain loop of the same formula, and at the end the table of ratios
# that docs/performance.md shows (medians of five runs). Arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh >&2
cmake --preset default >/dev/null
cmake --build --preset default --target quillet_bench >/dev/null
exec build/default/bin/quillet_bench --benchmark_min_time=0.2 --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true "$@"
