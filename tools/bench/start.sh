#!/usr/bin/env bash
# Start-up of kivo against two bare SDL windows, side by side in one run. The anchors (built here):
# bare_window.c opens a window of the same size, with the same flags and renderer, clears it and
# presents one frame; bare_quad.c also decodes a PNG of the window's size (the main menu, from a
# screenshot, opaque) and draws it as one full-screen textured quad, blended as kivo draws, so it
# pays the shader and the upload a game's first frame pays. kivo runs to its first presented frame
# of the main menu (--quit-after 1), which opens no sound. Each is measured in both sound states:
# without sound as said, and opening the default sound device once the frame is presented, as the
# game does (the anchors with --sound, kivo to its second frame, ending once the device is open).
# Each run is timed twice (first_present.py): from just before the program is started to its first
# presented frame (the line each says on standard error then; kivo with --verbose), and to its end,
# which also counts what comes after that frame (kivo's saves and closing). A warm kivo without
# --verbose runs too, to show that saying so costs nothing. Runs interleave (anchors, then kivo
# cold and warm, in both states, ...) so that a drifting machine moves them all alike. Cold: an
# empty picture cache; warm: the cache a first start left. The GL driver's own shader cache lives
# in the same cache folder ($XDG_CACHE_HOME): it is kept warm for all, so cold means only kivo's
# pictures. Prints the ratios kivo / anchor of both times and of peak resident memory, with their
# median, minimum and maximum. With BASELINE (another build of kivo, say the one a change started
# from), it runs in the same interleave, with its own data and caches, and the ratios kivo /
# baseline are printed too.
#
#   tools/bench/start.sh [KIVO [RUNS [BASELINE]]]   (needs a display: DISPLAY=:N with Xvfb and Mesa)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
case "${1:-}" in -h|--help) sed -n '2,22s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
kivo="${1:-$here/../../build/release/kivo}"
runs="${2:-10}"
if ! [[ "$runs" =~ ^[0-9]+$ ]] || [ "$runs" -lt 1 ]; then
    echo "start.sh: RUNS wants a whole number from 1, not '$runs'" >&2
    exit 2
fi
[ -n "${DISPLAY:-}" ] || { echo "start.sh: no DISPLAY (start Xvfb and set DISPLAY)" >&2; exit 2; }
[ -x "$kivo" ] || { echo "start.sh: no kivo at $kivo (cmake --preset release && cmake --build --preset release)" >&2; exit 2; }
baseline="${3:-}"
[ -z "$baseline" ] || [ -x "$baseline" ] || { echo "start.sh: no baseline kivo at $baseline" >&2; exit 2; }
command -v python3 >/dev/null || { echo "start.sh: needs python3" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/kivo-start.XXXXXX")"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
cc -O2 -o "$work/bare_window" "$here/bare_window.c" $(pkg-config --cflags --libs sdl2)
# shellcheck disable=SC2046
cc -O2 -o "$work/bare_quad" "$here/bare_quad.c" $(pkg-config --cflags --libs sdl2 SDL2_image)

width="${KIVO_BENCH_WIDTH:-729}"
height="${KIVO_BENCH_HEIGHT:-972}"
mkdir -p "$work/data" "$work/warm" "$work/base-data" "$work/base-warm"
KIVO_DATA_DIR="$work/data" XDG_CACHE_HOME="$work/shotcache" "$kivo" --screenshot "$work/shot" --frames 30 >/dev/null
"$work/bare_quad" --make "$work/menu.png" "$work/shot/MainMenu-tablet.png" "$width" "$height"

# One run: prints "seconds-to-first-present seconds-to-end kilobytes".
measure() {
    XDG_CACHE_HOME="${cachehome:-$work/warm}" python3 "$here/first_present.py" "$@"
}
# kivo_run CACHE FRAMES [quiet]: quiet runs without --verbose, so only to its end.
kivo_run() {
    local mark=() say=(--verbose)
    [ "${3:-}" = quiet ] && mark=(--no-mark) say=()
    KIVO_DATA_DIR="$work/data" cachehome="$1" measure "${mark[@]}" "$kivo" --window "${width}x${height}" --quit-after "$2" "${say[@]}"
}
base_run() {
    KIVO_DATA_DIR="$work/base-data" cachehome="$1" measure "$baseline" --window "${width}x${height}" --quit-after "$2" --verbose
}

# Warm-up: disk caches of the programs and libraries, and the warm picture cache.
measure "$work/bare_window" "$width" "$height" >/dev/null
measure "$work/bare_quad" "$work/menu.png" "$width" "$height" >/dev/null
kivo_run "$work/warm" 1 >/dev/null
kivo_run "$work/cold" 1 >/dev/null
if [ -n "$baseline" ]; then
    base_run "$work/base-warm" 1 >/dev/null
    base_run "$work/base-cold" 1 >/dev/null
fi

: >"$work/rows"
for ((i = 0; i < runs; ++i)); do
    row=""
    for sound in "" --sound; do
        frames=1
        [ -n "$sound" ] && frames=2
        bare=$(measure "$work/bare_window" $sound "$width" "$height")
        quad=$(measure "$work/bare_quad" $sound "$work/menu.png" "$width" "$height")
        rm -rf "$work/cold/KIVO"
        cold=$(kivo_run "$work/cold" $frames)
        warm=$(kivo_run "$work/warm" $frames)
        quiet=$(kivo_run "$work/warm" $frames quiet)
        row="$row $bare $quad $cold $warm $quiet"
        if [ -n "$baseline" ]; then
            rm -rf "$work/base-cold/KIVO"
            row="$row $(base_run "$work/base-cold" $frames) $(base_run "$work/base-warm" $frames)"
        fi
    done
    echo "$row" >>"$work/rows"
done

python3 - "$work/rows" "$runs" "$width" "$height" "${baseline:+1}" <<'PY'
import statistics, sys
rows = [list(map(float, line.split())) for line in open(sys.argv[1])]
withBase = sys.argv[5] == "1"
names = ["bare", "quad", "cold", "warm", "quiet"] + (["base-cold", "base-warm"] if withBase else [])
labels = {"bare": "bare window", "quad": "quad window", "cold": "kivo cold", "warm": "kivo warm",
          "quiet": "kivo warm, not verbose", "base-cold": "baseline cold", "base-warm": "baseline warm"}
def spread(values, unit=""):
    return f"median {statistics.median(values):.3g}{unit} (min {min(values):.3g}, max {max(values):.3g})"
print(f"start-up, {sys.argv[2]} interleaved runs, window {sys.argv[3]} x {sys.argv[4]}")
print("  first present: from just before the start to the first presented frame; whole: to the end")
for state, first in (("without sound", 0), ("opening sound", 3 * len(names))):
    print(f" {state}:")
    at = {name: first + 3 * k for k, name in enumerate(names)}
    for name in names:
        k = at[name]
        shown = "" if name == "quiet" else f"first present {spread([r[k] * 1000 for r in rows], ' ms')}, "
        print(f"  {labels[name] + ':':23} {shown}whole {spread([r[k + 1] * 1000 for r in rows], ' ms')}, "
              f"peak RSS {spread([r[k + 2] / 1024 for r in rows], ' MiB')}")
    pairs = [(name, anchor) for name in ("cold", "warm") for anchor in ("bare", "quad")]
    if withBase:
        pairs += [(name, anchor) for name in ("base-cold", "base-warm") for anchor in ("bare", "quad")]
        pairs += [("cold", "base-cold"), ("warm", "base-warm")]
    for name, anchor in pairs:
        k, b = at[name], at[anchor]
        print(f"  ratio {name} / {anchor}: first present {spread([r[k] / r[b] for r in rows], 'x')}, "
              f"whole {spread([r[k + 1] / r[b + 1] for r in rows], 'x')}, "
              f"peak RSS {spread([r[k + 2] / r[b + 2] for r in rows], 'x')}")
    k, b = at["warm"], at["quiet"]
    print(f"  --verbose, kivo warm: whole {spread([(r[k + 1] - r[b + 1]) * 1000 for r in rows], ' ms')} "
          f"more, ratio {spread([r[k + 1] / r[b + 1] for r in rows], 'x')}")
PY
