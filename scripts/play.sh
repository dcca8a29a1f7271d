#!/usr/bin/env bash
# Builds the game and runs it; extra arguments go to garden (for example --headless --seconds 30).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DGARDEN_BUILD_TESTS=OFF -DGARDEN_BUILD_BENCH=OFF >/dev/null
cmake --build build-release -j "$(nproc)" --target garden
exec build-release/garden "$@"
