#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine with what building and playing need, builds KIVO in
# build/release and starts it. Extra arguments go to the game (build/release/kivo --help).
#     bash tools/play.sh [GAME OPTIONS]
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
    -h|--help) sed -n '2,4s/^# \{0,1\}//p' "$0"; exit 0 ;;
esac
screenshot=false
for arg in "$@"; do
    case "$arg" in --screenshot|--screenshot=*) screenshot=true ;; esac
done
no_display=false
if ! $screenshot && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    no_display=true
    echo "play.sh: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the game cannot"
    echo "open its window. The game is built anyway; screenshot mode needs no display, for example:"
    echo "    bash tools/play.sh --screenshot /tmp/shots --profile phone"
    echo "writes /tmp/shots/MainMenu-phone.png (see README.md, the kivo program)."
fi
bash tools/setup-debian.sh
cmake --preset release >/dev/null
cmake --build --preset release --target kivo
if $no_display; then exit 2; fi
exec ./build/release/kivo "$@"
