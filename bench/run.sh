#!/usr/bin/env bash
# Builds the benchmarks in Release and prints every performance figure with its goal and ratio:
# start-up and peak memory against the floor program, offscreen and on a private Xvfb server,
# then the headless figures (Google Benchmark) and the growth series as cost per item, then a save
# over an existing pair against a new one.
#
#     bench/run.sh [--runs N]        (N interleaved runs per program and platform, default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALIX_BENCH=ON -DTALIX_TESTS=OFF >/dev/null
cmake --build build/bench
echo "== start-up =="
build/bench/bench/startup_harness "$@"
echo
echo "== headless =="
build/bench/bench/headless_bench --benchmark_repetitions=3 \
  --benchmark_display_aggregates_only=true --benchmark_min_time=0.2
echo
echo "== saving over an existing pair =="
build/bench/bench/grabacion_bench | tail -n 1
