#!/usr/bin/env bash
# Idle cost of kivo against the textured-quad window (bare_quad.c, built here), side by side in one
# run: each program is left alone in a window, and after it has settled its CPU time (all its
# threads, the GL driver's among them) is read from /proc over a fixed span. kivo runs each scene
# given; the anchor draws one full-screen textured quad every display refresh, as a game that
# never rests would. Runs interleave (anchor, scene 1, scene 2, ...) so that a drifting machine
# moves all alike. Prints CPU in % of one core, kivo's frames presented per second (from its
# --verbose lines) and the ratio scene / anchor, each with median, minimum and maximum.
#
#   tools/bench/idle.sh [KIVO [RUNS [SCENE ...]]]  (needs a display: DISPLAY=:N with Xvfb and Mesa)
#   default scenes: MainMenu CleaningMinigame ChillingScores; KIVO_IDLE_SECONDS sets the span (10)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
kivo="${1:-$here/../../build/release/kivo}"
runs="${2:-5}"
shift $(($# > 2 ? 2 : $#))
scenes=("$@")
[ ${#scenes[@]} -gt 0 ] || scenes=(MainMenu CleaningMinigame ChillingScores)
[ -n "${DISPLAY:-}" ] || { echo "idle.sh: no DISPLAY (start Xvfb and set DISPLAY)" >&2; exit 2; }
[ -x "$kivo" ] || { echo "idle.sh: no kivo at $kivo (cmake --preset release && cmake --build --preset release)" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/kivo-idle.XXXXXX")"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
cc -O2 -o "$work/bare_quad" "$here/bare_quad.c" $(pkg-config --cflags --libs sdl2 SDL2_image)
width="${KIVO_BENCH_WIDTH:-729}"
height="${KIVO_BENCH_HEIGHT:-972}"
span="${KIVO_IDLE_SECONDS:-10}"
settle=3
hz=$(getconf CLK_TCK)
export XDG_CACHE_HOME="$work/cache" KIVO_DATA_DIR="$work/data"
mkdir -p "$work/data"
"$kivo" --screenshot "$work/shot" --frames 30 >/dev/null
"$work/bare_quad" --make "$work/menu.png" "$work/shot/MainMenu-tablet.png" "$width" "$height"
"$kivo" --window "${width}x${height}" --quit-after 1 2>/dev/null  # fills the picture cache

# CPU ticks of a process and all its threads so far.
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# One run of a program in a window: prints its CPU in % of a core over the span.
measure() {
    "$@" >/dev/null 2>"$work/err" &
    local pid=$!
    sleep "$settle"
    local t0 t1
    t0=$(ticks "$pid")
    sleep "$span"
    t1=$(ticks "$pid")
    kill "$pid"
    wait "$pid" || true
    awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$span" 'BEGIN {printf "%.1f", (b - a) * 100 / hz / s}'
}

: >"$work/rows"
for ((i = 0; i < runs; ++i)); do
    row=$(measure "$work/bare_quad" --idle $((settle + span + 5)) "$work/menu.png" "$width" "$height")
    for scene in "${scenes[@]}"; do
        cpu=$(measure "$kivo" --verbose --window "${width}x${height}" --scene "$scene")
        # The last --verbose line of the span: frames presented per second.
        presents=$(grep -oE '[0-9.]+ presented' "$work/err" | tail -1 | grep -oE '^[0-9.]+' || echo nan)
        row="$row $cpu $presents"
    done
    echo "$row" >>"$work/rows"
done

python3 - "$work/rows" "$runs" "$width" "$height" "$span" "${scenes[@]}" <<'PY'
import math, statistics, sys
rows = [list(map(float, line.split())) for line in open(sys.argv[1])]
runs, width, height, span, scenes = sys.argv[2], sys.argv[3], sys.argv[4], sys.argv[5], sys.argv[6:]
def spread(values, unit=""):
    values = [v for v in values if not math.isnan(v)]
    if not values:
        return "none"
    return f"median {statistics.median(values):.3g}{unit} (min {min(values):.3g}, max {max(values):.3g})"
print(f"idle, {runs} interleaved runs of {span} s, window {width} x {height}")
print(f"  quad window:       CPU {spread([r[0] for r in rows], ' %')}")
for k, scene in enumerate(scenes):
    at = 1 + 2 * k
    print(f"  {scene + ':':18} CPU {spread([r[at] for r in rows], ' %')}, presented {spread([r[at + 1] for r in rows], '/s')}")
    print(f"  {'':18} ratio to quad {spread([r[at] / r[0] for r in rows if r[0] > 0], 'x')}")
PY
