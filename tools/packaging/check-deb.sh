#!/usr/bin/env bash
# Proves the Debian package: builds it twice from nothing in build/package (the `package` preset
# with the distribution's flags, the second time under umask 0002) and checks the two are the same
# bytes with every folder 0755, runs lintian --pedantic on it (no error or warning allowed),
# installs it with apt into a fresh Debian 12 made by debootstrap, checks that it finds its
# catalogues there, starts the game from its menu entry in a window on a virtual display of its
# own and checks that the first frame is not blank, then removes it and checks nothing is left.
# Needs root (debootstrap, chroot) and the network (the fresh system's packages).
#     sudo bash tools/packaging/check-deb.sh [--display N] [--root DIR]
# --display: the X display number it starts Xvfb on (default 99; it must be free).
# --root: where the fresh system is kept between runs (default /var/tmp/kivo-deb-check); each
# run starts from a copy of the system as debootstrap left it.
set -euo pipefail
cd "$(dirname "$0")/../.."
usage() { sed -n '2,11s/^# \{0,1\}//p' "$0"; }
refuse() { echo "check-deb.sh: $1" >&2; usage >&2; exit 2; }
display=99
base=/var/tmp/kivo-deb-check
while [ $# -gt 0 ]; do
    case "$1" in
        -h|--help) usage; exit 0 ;;
        --display) [[ "${2:-}" =~ ^[0-9]+$ ]] || refuse "--display wants a display number, not '${2:-}'"
                   display="$2"; shift 2 ;;
        --root) [ -n "${2:-}" ] || refuse "--root wants a folder"; base="$2"; shift 2 ;;
        *) refuse "unknown argument '$1'" ;;
    esac
done
[ "$(id -u)" -eq 0 ] || refuse "needs root for debootstrap and chroot: sudo bash $0"
[ ! -e "/tmp/.X11-unix/X$display" ] || refuse "display :$display is in use; give a free one with --display N"

bash tools/setup-debian.sh package

# Built twice from an empty folder, the second time under a group-writable umask as many desktops
# set: the second package must be the first, byte for byte.
build_deb() {  # UMASK
    rm -rf build/package
    umask "$1"
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" cmake --preset package >/dev/null
    cmake --build --preset package >/dev/null
    (cd build/package && cpack >/dev/null)
}
owner=$(stat -c %u:%g .)
work=$(mktemp -d /tmp/kivo-check-deb.XXXXXX)
root="$base.run"
xvfb=""
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    for m in tmp/.X11-unix dev proc; do umount -R "$root/$m" 2>/dev/null || true; done
    rm -rf "$work"
    chown -R "$owner" build/package 2>/dev/null || true
}
trap cleanup EXIT
build_deb 0022
deb=$(ls build/package/kivo_*.deb)
cp "$deb" "$work/first.deb"
build_deb 0002
umask 0022
cmp "$work/first.deb" "$deb"
echo "check-deb: two builds, under umask 0022 and 0002, give the same $(basename "$deb") ($(sha256sum < "$deb" | cut -c1-16)...)"
# Folders 0755, files 0644 or programs 0755, whatever the umask.
odd=$(dpkg-deb -c "$deb" | awk '$1 !~ /^(drwxr-xr-x|-rw-r--r--|-rwxr-xr-x|lrwxrwxrwx)$/')
[ -z "$odd" ] || { echo "check-deb: entries with other modes:" >&2; echo "$odd" >&2; exit 1; }
echo "check-deb: every folder is 0755, every file 0644 or 0755"

# lintian does not want root; it reads a copy as nobody.
chmod 755 "$work"
cp "$deb" "$work/kivo.deb" && chmod 644 "$work/kivo.deb"
if ! runuser -u nobody -- lintian --pedantic -I --fail-on error,warning "$work/kivo.deb"; then
    echo "check-deb: lintian found errors or warnings" >&2
    exit 1
fi
echo "check-deb: lintian --pedantic: no errors, no warnings"

[ -x "$base/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$base" http://deb.debian.org/debian >/dev/null
# Never delete through a mount a broken run left behind.
! grep -q " $root/" /proc/mounts || refuse "$root still has mounts of an earlier run (umount -R them)"
rm -rf "$root"
cp -a "$base" "$root"
cp "$deb" "$root/tmp/kivo.deb"
mount --bind /proc "$root/proc"
mount --rbind /dev "$root/dev"
mkdir -p /tmp/.X11-unix "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
# A player's search path (root's has no /usr/games) and a player's account.
player_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
chroot "$root" env PATH="$player_path" bash -euc '
    export DEBIAN_FRONTEND=noninteractive
    /usr/sbin/useradd -m player
    apt-get update -qq
    apt-get install -y -qq /tmp/kivo.deb >/dev/null
    for f in /usr/games/kivo /usr/share/games/kivo/Textures/Common/AppIcon.svg /usr/share/games/kivo/Fonts/Kivo.ttf \
             /usr/share/applications/com.kivo.slush.desktop /usr/share/icons/hicolor/512x512/apps/com.kivo.slush.png \
             /usr/share/metainfo/com.kivo.slush.metainfo.xml /usr/share/man/man6/kivo.6.gz \
             /usr/share/doc/kivo/copyright /usr/share/doc/kivo/changelog.gz \
             /usr/share/locale/de/LC_MESSAGES/kivo.mo /usr/share/locale/pt_BR/LC_MESSAGES/kivo.mo; do
        test -e "$f" || { echo "check-deb: $f is missing" >&2; exit 1; }
    done
    /usr/sbin/runuser -u player -- kivo --profile phone --screenshot /tmp/kivo-shot --frames 30
    grep -q "^Comment\[de\]=" /usr/share/applications/com.kivo.slush.desktop ||
        { echo "check-deb: the desktop entry is not translated" >&2; exit 1; }
    /usr/sbin/runuser -u player -- env LANG=de_AT.UTF-8 kivo --verbose --profile phone --screenshot /tmp/kivo-shot-de \
        --frames 2 2>&1 | grep -q "texts in de" || { echo "check-deb: the installed game does not find its German" >&2; exit 1; }
    dpkg -L kivo > /tmp/kivo-files
'
colours() { convert "$1" -format %k info:; }
shot="$root/tmp/kivo-shot/MainMenu-phone.png"
[ "$(colours "$shot")" -gt 100 ] || { echo "check-deb: the screenshot is blank" >&2; exit 1; }
echo "check-deb: installed; screenshot mode draws the main menu ($(colours "$shot") colours)"

# The menu entry's command, in a window on a display of the check's own.
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/com.kivo.slush.desktop" | sed 's/ %[a-zA-Z]//g')
chroot --userspec=player:player "$root" env -i PATH="$player_path" HOME=/home/player DISPLAY=":$display" \
    SDL_AUDIODRIVER=dummy sh -c "exec $command" &
game=$!
frame="$work/frame.png"
found=0
for _ in $(seq 60); do
    sleep 0.5
    if import -display ":$display" -window root "$frame" 2>/dev/null && [ "$(colours "$frame")" -gt 100 ]; then
        found=1; break
    fi
done
kill -TERM "$game" 2>/dev/null || true
status=0
wait "$game" || status=$?
[ "$found" -eq 1 ] || { echo "check-deb: the window stayed blank" >&2; exit 1; }
[ "$status" -eq 143 ] || { echo "check-deb: the game ended with status $status on SIGTERM, not 143" >&2; exit 1; }
mkdir -p build/package && cp "$frame" build/package/check-deb-frame.png
echo "check-deb: '$command' from the menu entry shows the main menu ($(colours "$frame") colours," \
     "build/package/check-deb-frame.png) and ends on SIGTERM"

chroot "$root" bash -euc '
    export DEBIAN_FRONTEND=noninteractive
    apt-get remove -y -qq kivo >/dev/null
    left=0
    while IFS= read -r f; do
        if [ -e "$f" ] && [ ! -d "$f" ]; then echo "check-deb: $f is left after removal" >&2; left=1; fi
    done < /tmp/kivo-files
    test ! -e /usr/share/games/kivo || { echo "check-deb: /usr/share/games/kivo is left" >&2; left=1; }
    test "$(dpkg-query -W -f="\${db:Status-Status}" kivo 2>/dev/null || echo not-installed)" = not-installed ||
        { echo "check-deb: dpkg still knows kivo" >&2; left=1; }
    exit $left
'
echo "check-deb: $(basename "$deb") builds reproducibly, passes lintian, installs, starts and removes cleanly"
