#!/usr/bin/env bash
# Installs the Debian packages KIVO needs, only those that are missing, waiting for the package
# manager's lock while another installation holds it (a fresh machine often does for minutes).
#     bash tools/setup-debian.sh [test] [package]
# Without an argument: what building and playing need. "test" adds the test tools (GoogleTest,
# clang for the fuzzers, the metadata validators, a decimal-comma locale); "package" adds the
# packaging tools (lintian, debootstrap, a virtual display, ImageMagick).
set -euo pipefail

usage() { sed -n '2,7s/^# \{0,1\}//p' "$0"; }
packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev zlib1g-dev
          nlohmann-json3-dev gettext fonts-dejavu-core fonts-symbola)
locale_needed=false
for set in "$@"; do
    case "$set" in
        test) packages+=(libgtest-dev desktop-file-utils appstream clang libclang-rt-14-dev locales)
              locale_needed=true ;;
        package) packages+=(dpkg-dev file lintian debootstrap xvfb x11-utils imagemagick git) ;;
        -h|--help) usage; exit 0 ;;
        *) echo "setup-debian.sh: unknown set '$set' (test or package)" >&2; usage >&2; exit 2 ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    apt=("${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900)
    # The lists have a lock of their own, which older apt does not wait for.
    for attempt in $(seq 60); do
        if output=$("${apt[@]}" update -qq 2>&1); then break; fi
        if [ "$attempt" -lt 60 ] && grep -qi 'lock' <<<"$output"; then
            echo "setup-debian.sh: waiting for another package manager to finish"; sleep 15
        else
            echo "$output" >&2; exit 1
        fi
    done
    "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

# A locale that writes numbers with a decimal comma, so the tests can show that stored numbers
# never follow the host's locale.
if $locale_needed && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8 || echo "setup: no de_DE.UTF-8 locale; its test is skipped"
fi
