#!/usr/bin/env bash
# The road in a real window (kivo_roadstall, tools/bench/road/RoadStall.cpp) against a bare SDL
# window (bare_window.c, as in start.sh), side by side: runs interleave (bare, cold, warm, ...) so
# that a drifting machine moves all three alike. Cold: an empty picture cache; warm: the cache a
# first run left. Mesa's own shader cache is kept warm for both, as on any machine after its first
# game. Prints, for every scene change of the road, the stall from the tap to the first whole frame
# and the wait for pictures in it, cold and warm, and the resident memory a second after arriving
# against the bare window's peak, each as median (min-max) over the runs.
#
#   tools/bench/road.sh [ROADSTALL [RUNS]]     (needs a display: DISPLAY=:N with Xvfb and Mesa)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
roadstall="${1:-$here/../../build/release/kivo_roadstall}"
runs="${2:-3}"
[ -n "${DISPLAY:-}" ] || { echo "road.sh: no DISPLAY (start Xvfb and set DISPLAY)" >&2; exit 2; }
[ -x "$roadstall" ] || { echo "road.sh: no kivo_roadstall at $roadstall (cmake --preset release && cmake --build --preset release)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "road.sh: needs GNU time (apt-get install time)" >&2; exit 2; }

work="$(mktemp -d "${TMPDIR:-/tmp}/kivo-road.XXXXXX")"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
cc -O2 -o "$work/bare_window" "$here/bare_window.c" $(pkg-config --cflags --libs sdl2)
width="${KIVO_BENCH_WIDTH:-810}"
height="${KIVO_BENCH_HEIGHT:-1080}"
export MESA_SHADER_CACHE_DIR="$work/mesa"

bare() { /usr/bin/time -f "%M" -o "$work/time" "$work/bare_window" "$width" "$height" >/dev/null 2>&1; cat "$work/time"; }
road() { "$roadstall" --window "${width}x${height}" --cache "$1" >"$2" || { cat "$2" >&2; exit 1; }; }

bare >/dev/null
road "$work/warm" "$work/warm-up"  # fills the warm picture cache and Mesa's
: >"$work/bare"
for ((i = 0; i < runs; ++i)); do
    bare >>"$work/bare"
    rm -rf "$work/cold"
    road "$work/cold" "$work/cold-$i"
    road "$work/warm" "$work/warm-$i"
done

python3 - "$work" "$runs" "$width" "$height" <<'PY'
import statistics, sys
work, runs = sys.argv[1], int(sys.argv[2])
def rows(name):
    out = []
    for line in open(f"{work}/{name}"):
        if " > " not in line:
            continue
        change, rest = line.split("  ", 1)
        f = rest.split()
        out.append((change.strip(), float(f[0]), float(f[2]), int(f[4])))
    return out
cold = [rows(f"cold-{i}") for i in range(runs)]
warm = [rows(f"warm-{i}") for i in range(runs)]
bare = statistics.median(int(l) for l in open(f"{work}/bare")) / 1024
def spread(v, fmt="%.0f"):
    return (fmt + " (" + fmt + "-" + fmt + ")") % (statistics.median(v), min(v), max(v))
print(f"road in a window {sys.argv[3]} x {sys.argv[4]}, {runs} interleaved runs; bare window peak RSS {bare:.0f} MiB")
print(f"{'change':34} {'cold stall ms':>17} {'cold wait':>15} {'warm stall ms':>17} {'warm wait':>15} {'RSS MiB':>15} {'x bare':>6}")
for k, (change, *_ ) in enumerate(warm[0]):
    c = [r[k] for r in cold if k < len(r)]
    w = [r[k] for r in warm if k < len(r)]
    rss = [x[3] / 1024 for x in c + w]
    print(f"{change:34} {spread([x[1] for x in c]):>17} {spread([x[2] for x in c]):>15} "
          f"{spread([x[1] for x in w]):>17} {spread([x[2] for x in w]):>15} {spread(rss):>15} {statistics.median(rss) / bare:6.2f}")
peaks = []
for name in [f"cold-{i}" for i in range(runs)] + [f"warm-{i}" for i in range(runs)]:
    for line in open(f"{work}/{name}"):
        if line.startswith("peak RSS"):
            peaks.append(int(line.split()[2]) / 1024)
print(f"peak RSS over the road: {spread(peaks)} MiB, {statistics.median(peaks) / bare:.2f} x bare")
PY
