#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds KIVO and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
    -h|--help) echo "usage: bash tools/test.sh   (installs the test tools, builds build/dev, runs every test)"; exit 0 ;;
    ?*) echo "test.sh: takes no arguments (bash tools/test.sh)" >&2; exit 2 ;;
esac
bash tools/setup-debian.sh test
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev -j"$(nproc)"
# A short run of every fuzz target on its seed corpus (tools/fuzz/run.sh runs them longer).
bash tools/fuzz/run.sh --seconds 10
