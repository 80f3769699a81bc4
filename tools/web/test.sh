#!/usr/bin/env bash
# Plays the built browser game (tools/web/build.sh) in headless Chromium: tools/web/test.mjs.
#     tools/web/test.sh [SITE] [SHOTS]
set -euo pipefail
cd "$(dirname "$0")/../.."
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
need=()
command -v chromium >/dev/null || need+=(chromium)
# Node 20 has a WebSocket of its own behind a flag; an older one uses Debian's node-ws.
flag=--experimental-websocket
node $flag -e 'if (typeof WebSocket !== "function") process.exit(1)' 2>/dev/null || {
    flag=
    [ -f /usr/share/nodejs/ws/index.js ] || need+=(node-ws)
}
if [ ${#need[@]} -gt 0 ]; then
    echo "web: installing ${need[*]}"
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${need[@]}"
fi
exec node $flag tools/web/test.mjs "${1:-build/web/site}" "${2:-build/web/shots}"
