#!/usr/bin/env bash
# Serves the browser game (tools/web/build.sh) on 127.0.0.1 and prints its address.
#     tools/web/serve.sh [SITE] [PORT]
set -euo pipefail
cd "$(dirname "$0")/../.."
exec node tools/web/serve.mjs "${1:-build/web/site}" "${2:-8080}"
