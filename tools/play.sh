#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds KIVO and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target kivo
exec ./build/release/kivo "$@"
