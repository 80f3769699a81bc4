#!/usr/bin/env bash
# Proves the package on a fresh system: builds the .deb, makes a minimal Debian 12 in a folder
# (debootstrap, as root), installs the package there with apt, starts the game headless, then
# removes the package and checks nothing of it is left.
#     sudo bash tools/packaging/check-deb.sh [ROOT_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/../.."
root="${1:-/tmp/kivo-deb-check}"
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" >/dev/null
(cd build/release && cpack >/dev/null)
deb=$(ls build/release/kivo_*.deb | head -1)
[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >/dev/null
cp "$deb" "$root/tmp/kivo.deb"
mount --bind /proc "$root/proc"
trap 'umount "$root/proc"' EXIT
chroot "$root" bash -euc '
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq /tmp/kivo.deb >/dev/null
    test -f /usr/share/applications/com.kivo.slush.desktop
    test -f /usr/share/icons/hicolor/512x512/apps/com.kivo.slush.png
    kivo --profile phone --screenshot /tmp/kivo-shot --frames 30
    apt-get remove -y -qq kivo >/dev/null
    ! test -e /usr/bin/kivo && ! test -e /usr/share/kivo
'
echo "check-deb: $(basename "$deb") installs, starts and removes cleanly"
