#!/usr/bin/env bash
# A long fuzz session: builds the sanitize preset and runs both fuzz targets side by side
# for SECONDS each (default 600), from their seed corpora into the build tree's corpora.
# Findings land in build/sanitize/tests/fuzz-findings/. Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
scripts/setup.sh >&2
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize --target indicator_fuzz expert_fuzz >/dev/null
dir=build/sanitize/tests
pids=()
for target in indicator expert; do
  mkdir -p "$dir/fuzz-corpus/$target" "$dir/fuzz-findings"
  "build/sanitize/bin/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$dir/fuzz-findings/$target-" \
    "$dir/fuzz-corpus/$target" "tests/fuzz/corpus/$target" >"$dir/fuzz-$target.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
for target in indicator expert; do
  echo "== $target"
  grep -E '^(#[0-9]+ +DONE|stat::|Done)' "$dir/fuzz-$target.log" || tail -5 "$dir/fuzz-$target.log"
done
exit $status
