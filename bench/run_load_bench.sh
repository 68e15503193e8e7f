#!/usr/bin/env bash
# Generates the synthetic GEDCOM files of 10 000, 100 000 and 1 000 000 persons
# (once) and measures their load: time, MB/s and peak memory of a first load
# in a fresh process, repeated loads in one process (Google Benchmark), and
# `wc -l` on the same files for comparison.
#   bench/run_load_bench.sh [BUILD_DIR] [PERSONS...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shift || true
sizes=("$@")
((${#sizes[@]})) || sizes=(10000 100000 1000000)
data=$build/bench-data
mkdir -p "$data"

files=()
for n in "${sizes[@]}"; do
  f=$data/persons-$n.ged
  [ -f "$f" ] || "$build/bench/gengedcom" -n "$n" -o "$f"
  files+=("$f")
done

echo "== wc -l (best of 5)"
for f in "${files[@]}"; do
  best=""
  for _ in 1 2 3 4 5; do
    t0=$(date +%s%N); wc -l "$f" >/dev/null; t1=$(date +%s%N)
    ms=$(( (t1 - t0) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  echo "$(basename "$f"): ${best} ms"
done

echo "== first load in a fresh process (5 runs each)"
for f in "${files[@]}"; do
  for _ in 1 2 3 4 5; do "$build/bench/bench_load" --once "$f"; done
done

echo "== repeated loads in one process (Google Benchmark)"
"$build/bench/bench_load" "${files[@]}" --benchmark_repetitions=3 \
  --benchmark_report_aggregates_only=true
