#!/usr/bin/env bash
# Builds the program and starts it on the sample data.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTALIX_TESTS=OFF >/dev/null
cmake --build build/release --target talix
cd data
exec ../build/release/talix "$@"
