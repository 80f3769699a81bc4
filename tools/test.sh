#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds KIVO and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j"$(nproc)"
ctest --preset dev -j"$(nproc)"
# A short run of every fuzz target on its seed corpus (tools/fuzz/run.sh runs them longer).
bash tools/fuzz/run.sh --seconds 10
