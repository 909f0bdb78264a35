#!/usr/bin/env bash
# Checks the format, builds and runs every test, then the whole suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

echo "== format =="
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

echo "== build and test =="
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALIX_BENCH=ON >/dev/null
cmake --build build/test -j "$jobs"
ctest --test-dir build/test -j "$jobs" --output-on-failure --timeout 300

echo "== the program as the run command builds it =="
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALIX_TESTS=OFF >/dev/null
cmake --build build/release -j "$jobs" --target talix

echo "== sanitizers =="
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTALIX_SANITIZE=ON >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions="$PWD/scripts/lsan.supp":print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan -j "$jobs" --output-on-failure --timeout 600

if ls fuzz/*.cpp >/dev/null 2>&1; then
  echo "== fuzz =="
  cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTALIX_FUZZ=ON -DTALIX_QT=OFF -DTALIX_TESTS=OFF >/dev/null
  cmake --build build/fuzz -j "$jobs"
  for f in fuzz/*.cpp; do
    n=$(basename "$f" .cpp)
    corpus="build/fuzz/corpus-$n"
    mkdir -p "$corpus"
    if [ -d "fuzz/seeds/$n" ]; then cp -r "fuzz/seeds/$n/." "$corpus/"; fi
    echo "-- $n"
    # Bounded time; a crash, a leak, a sanitizer report or a hang fails the script.
    if ! ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "build/fuzz/$n" -max_total_time="${TALIX_FUZZ_SECONDS:-60}" -timeout=10 -error_exitcode=77 \
        -artifact_prefix="build/fuzz/$n-" "$corpus"; then
      echo "fuzz target $n failed; the input that broke it is in build/fuzz/$n-*" >&2
      exit 1
    fi
  done
fi
echo "All tests passed."
