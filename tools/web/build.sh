#!/usr/bin/env bash
# Builds the browser game into a static folder (default build/web/site) that any web host can
# serve: sets up a fresh Debian 12 from Debian packages only, fetches and compiles SDL2 and its
# companions from Debian's source packages, then the game, icons, manifest and service worker.
#     tools/web/build.sh [SITE]
# KIVO_WEB_GAME_DIR: the game's build folder (default build/web/game); KIVO_WEB_JOBS: compile jobs
# (default up to 6); KIVO_WEB_BARE=1: the benchmark's baseline page too (build/web/bare-site).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
site="${1:-build/web/site}"
work=build/web
jobs=${KIVO_WEB_JOBS:-$(( $(nproc) < 6 ? $(nproc) : 6 ))}
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

# Tools: the emscripten compiler, and the host's for the icon rasteriser.
bash tools/setup-debian.sh
packages=(emscripten nodejs python3 xz-utils bzip2)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "web: installing ${missing[*]}"
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
fi

# Library sources from Debian's own source packages. The versions are the ones this build is
# known to work with; where the archive no longer has one, the current version is taken.
sources=(libsdl2=2.26.5+dfsg-1 libsdl2-image=2.6.3+dfsg-1 libsdl2-mixer=2.6.2+dfsg-2 libsdl2-ttf=2.20.1+dfsg-2
         freetype=2.12.1+dfsg-5+deb12u4 zlib=1:1.2.13.dfsg-1)
src="$work/src"
mkdir -p "$src"
need_fetch=()
for s in "${sources[@]}"; do
    name=${s%%=*}
    ls "$src/${name}_"*.dsc >/dev/null 2>&1 || need_fetch+=("$s")
done
if [ ${#need_fetch[@]} -gt 0 ]; then
    if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        list=/etc/apt/sources.list.d/kivo-web-src.sources
        echo "web: the library sources come from Debian's source packages; adding $list (remove it to undo):"
        "${sudo_cmd[@]}" tee "$list" <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
        "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
    fi
    fetch() { (cd "$src" && { apt-get source --download-only -qq "$1" || apt-get source --download-only -qq "${1%%=*}"; }) 2>/dev/null; }
    for s in "${need_fetch[@]}"; do
        echo "web: fetching the source of $s"
        # The source lists may not have been read yet on a fresh machine.
        fetch "$s" || { "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq && fetch "$s"; }
    done
fi
# Each library unpacked once, under the name the library build expects.
unpack() {  # NAME PACKAGE
    [ -d "$src/$1" ] && return
    local tarball
    tarball=$(ls "$src/${2}_"*.orig.tar.* | grep -v -- '-ft2\|\.asc$' | head -n 1)
    rm -rf "$src/tmp" && mkdir -p "$src/tmp"
    tar -xf "$tarball" -C "$src/tmp"
    mv "$src/tmp/"* "$src/$1"
    rmdir "$src/tmp"
}
unpack SDL2 libsdl2
unpack SDL2_image libsdl2-image
unpack SDL2_mixer libsdl2-mixer
unpack SDL2_ttf libsdl2-ttf
unpack freetype freetype
unpack zlib zlib

# Icons from the game's own, by the desktop package's rasteriser.
cmake -S . -B "$work/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_BUILD_TESTS=OFF -DKIVO_BUILD_TOOLS=OFF >/dev/null
cmake --build "$work/host" -j"$jobs" --target kivo_rasterise_icon >/dev/null

# The game. emcc at -O2 and up needs node to find its own modules.
export NODE_PATH=/usr/share/nodejs
# (The desktop's hardening flags are for ELF programs.)
game="${KIVO_WEB_GAME_DIR:-$work/game}"
emcmake cmake -S . -B "$game" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_BUILD_TESTS=OFF \
    -DKIVO_BUILD_TOOLS=OFF -DKIVO_HARDENING=OFF -DKIVO_WEB_SOURCES="$root/$src" >/dev/null
cmake --build "$game" -j"$jobs" --target kivo
bash tools/web/site.sh "$game" "$work/host/kivo_rasterise_icon" "$site"
if [ "${KIVO_WEB_BARE:-0}" = 1 ]; then  # the benchmark's baseline page
    cmake --build "$game" -j"$jobs" --target kivo_bare
    bash tools/web/site.sh "$game" "$work/host/kivo_rasterise_icon" "$work/bare-site" kivo_bare
    cmake --build "$game" -j"$jobs" --target kivo_quad
    bash tools/web/site.sh "$game" "$work/host/kivo_rasterise_icon" "$work/quad-site" kivo_quad
fi
