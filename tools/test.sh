#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds KIVO and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j"$(nproc)"
ctest --preset dev -j"$(nproc)"
