#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds KIVO and runs the whole test suite. Each kind of code
# is built once: build/dev holds the program, its tools and the tests that drive the program;
# build/asan holds the unit tests and the soaks, run under the address and undefined-behaviour
# sanitizers; every fuzz target runs for a short fixed time (tools/fuzz/run.sh and
# tools/monkey/soak.sh run longer). Debug information is kept as line tables only: enough for the
# sanitizers' reports, and much quicker to compile.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
    -h|--help) echo "usage: bash tools/test.sh   (installs the test tools, builds build/dev and build/asan, runs every test)"; exit 0 ;;
    ?*) echo "test.sh: takes no arguments (bash tools/test.sh)" >&2; exit 2 ;;
esac
bash tools/setup-debian.sh test
lean=(-DCMAKE_CXX_FLAGS_DEBUG=-g1)

cmake --preset dev "${lean[@]}" -DKIVO_UNIT_TESTS=OFF >/dev/null
cmake --build --preset dev
ctest --preset dev -j"$(nproc)" -E '^monkey_'

bash tools/fuzz/run.sh --seconds 10

cmake --preset asan "${lean[@]}" >/dev/null
cmake --build --preset asan --target kivo_tests kivo_monkey
ASAN_OPTIONS=detect_leaks=1 ctest --preset asan -j"$(nproc)"
