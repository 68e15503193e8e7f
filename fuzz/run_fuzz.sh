#!/usr/bin/env bash
# Runs the reader's fuzz target for the given number of seconds, starting from
# the example family, the regression inputs and small real files.
#   fuzz/run_fuzz.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-600}
work=$build/fuzz-corpus
mkdir -p "$work" fuzz/findings
cp -n examples/rodzina.ged fuzz/regressions/* "$work"/ 2>/dev/null || true
if [ -d ../shared/testdata ]; then
  find ../shared/testdata -iname '*.ged' -size -100k -exec cp -n {} "$work"/ \;
fi
"$build/fuzz/fuzz_reader" "$work" -max_total_time="$seconds" -max_len=16384 \
  -timeout=10 -rss_limit_mb=4096 -artifact_prefix=fuzz/findings/ -print_final_stats=1
