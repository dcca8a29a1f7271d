#!/usr/bin/env bash
# Builds everything and runs every test suite.
#   scripts/test.sh              tester build (cheat zones and tester tools compiled in) in build/
#   scripts/test.sh --sanitize   release build (no tester tools) under AddressSanitizer +
#                                UndefinedBehaviorSanitizer in build-asan/
# The two runs are the two configurations the game ships in: tests of tester-only behaviour run in
# the first, tests of release-only behaviour (no device id in the log, no cheat zones, the tester
# switch hidden) in the second.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
BUILD=build
# Said outright either way: a cached value would otherwise outlive a change of mode.
FLAGS=(-DGARDEN_TESTER_BUILD=ON)
if [ "${1:-}" = "--sanitize" ]; then
  BUILD=build-asan
  FLAGS=(-DGARDEN_TESTER_BUILD=OFF -DGARDEN_SANITIZE=ON -DGARDEN_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
cmake -S . -B "$BUILD" -G Ninja "${FLAGS[@]}" >/dev/null
cmake --build "$BUILD" -j "$(nproc)"
ctest --test-dir "$BUILD" --output-on-failure -j "$(nproc)"
