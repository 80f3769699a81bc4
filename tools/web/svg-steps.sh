#!/usr/bin/env bash
# Builds tools/web/svg-steps.cpp against the browser build (tools/web/build.sh) and runs it in node:
# the drawings rasterised in steps must be the pixels of one pass.
#     tools/web/svg-steps.sh [GAME_BUILD]
set -euo pipefail
cd "$(dirname "$0")/../.."
game="${1:-build/web/game}"
src=build/web/src
out="$(mktemp -d "${TMPDIR:-/tmp}/kivo-svg-steps.XXXXXX")"
trap 'rm -rf "$out"' EXIT
export NODE_PATH=/usr/share/nodejs
em++ -std=c++20 -O2 -fexceptions -Isrc -I"$src/SDL2/include" -I"$src/SDL2_image" tools/web/svg-steps.cpp \
    "$game/libkivo_platform.a" "$game/libs/libSDL2_image.a" "$game/libs/libSDL2.a" "$game/libs/libz.a" \
    -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=4GB -sENVIRONMENT=node -sWASM_ASYNC_COMPILATION=0 \
    -o "$out/svg-steps.js" 2> >(grep -v warning >&2)
node "$out/svg-steps.js" assets
