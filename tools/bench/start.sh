#!/usr/bin/env bash
# Start-up of kivo against a bare SDL window, side by side in one run: the anchor (bare_window.c,
# built here) opens a window of the same size, clears it and presents one frame; kivo runs to its
# first presented frame of the main menu (--quit-after 1). Runs interleave (anchor, kivo cold,
# kivo warm, ...) so that a drifting machine moves all three alike. Cold: an empty picture cache;
# warm: the cache a first start left. Prints the ratios kivo / anchor of wall time and of peak
# resident memory (GNU time), with their median, minimum and maximum.
#
#   tools/bench/start.sh [KIVO [RUNS]]      (needs a display: DISPLAY=:N with Xvfb and Mesa)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
case "${1:-}" in -h|--help) sed -n '2,9s/^# \{0,1\}//p' "$0"; exit 0 ;; esac
kivo="${1:-$here/../../build/release/kivo}"
runs="${2:-10}"
[[ "$runs" =~ ^[0-9]+$ ]] && [ "$runs" -ge 1 ] || { echo "start.sh: RUNS wants a whole number from 1, not '$runs'" >&2; exit 2; }
[ -n "${DISPLAY:-}" ] || { echo "start.sh: no DISPLAY (start Xvfb and set DISPLAY)" >&2; exit 2; }
[ -x "$kivo" ] || { echo "start.sh: no kivo at $kivo (cmake --preset release && cmake --build --preset release)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "start.sh: needs GNU time (apt-get install time)" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/kivo-start.XXXXXX")"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
cc -O2 -o "$work/bare_window" "$here/bare_window.c" $(pkg-config --cflags --libs sdl2)

width="${KIVO_BENCH_WIDTH:-729}"
height="${KIVO_BENCH_HEIGHT:-972}"
mkdir -p "$work/data" "$work/warm"

# One run: prints "seconds kilobytes".
measure() {
    /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
    cat "$work/time"
}
kivo_run() {
    KIVO_DATA_DIR="$work/data" XDG_CACHE_HOME="$1" measure "$kivo" --window "${width}x${height}" --quit-after 1
}

# Warm-up: disk caches of the programs and libraries, and the warm picture cache.
measure "$work/bare_window" "$width" "$height" >/dev/null
kivo_run "$work/warm" >/dev/null

: >"$work/rows"
for ((i = 0; i < runs; ++i)); do
    bare=$(measure "$work/bare_window" "$width" "$height")
    rm -rf "$work/cold"
    cold=$(kivo_run "$work/cold")
    warm=$(kivo_run "$work/warm")
    echo "$bare $cold $warm" >>"$work/rows"
done

python3 - "$work/rows" "$runs" "$width" "$height" <<'PY'
import statistics, sys
rows = [list(map(float, line.split())) for line in open(sys.argv[1])]
def spread(values, unit=""):
    return f"median {statistics.median(values):.3g}{unit} (min {min(values):.3g}, max {max(values):.3g})"
print(f"start-up, {sys.argv[2]} interleaved runs, window {sys.argv[3]} x {sys.argv[4]}")
print(f"  bare window:  wall {spread([r[0] for r in rows], ' s')}, peak RSS {spread([r[1] / 1024 for r in rows], ' MiB')}")
for name, at in (("kivo cold", 2), ("kivo warm", 4)):
    print(f"  {name}:    wall {spread([r[at] for r in rows], ' s')}, peak RSS {spread([r[at + 1] / 1024 for r in rows], ' MiB')}")
for name, at in (("cold", 2), ("warm", 4)):
    print(f"  ratio {name} / bare: wall {spread([r[at] / r[0] for r in rows], 'x')}, "
          f"peak RSS {spread([r[at + 1] / r[1] for r in rows], 'x')}")
PY
