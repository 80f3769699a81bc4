#!/usr/bin/env bash
# Builds the fuzz targets (clang, address and undefined-behaviour sanitizers) and runs each on a
# copy of its committed seed corpus, all targets side by side, then prints executions and
# findings per target. Exits non-zero when any target found a crash, a leak or a hang.
#     tools/fuzz/run.sh [--seconds N] [--runs N] [TARGET ...]
# Default: 10 seconds each. With --runs, a target stops after N executions or after --seconds,
# whichever comes first. Findings are kept in build/fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=10
runs=-1
targets=()
usage() { sed -n '2,7s/^# \{0,1\}//p' "$0"; }
refuse() { echo "run.sh: $1" >&2; usage >&2; exit 2; }
whole() { [[ "$2" =~ ^[0-9]+$ ]] && [ "$2" -ge 1 ] || refuse "$1 wants a whole number from 1, not '$2'"; }
while [ $# -gt 0 ]; do
    case "$1" in
        -h|--help) usage; exit 0 ;;
        --seconds) whole "$1" "${2:-}"; seconds="$2"; shift 2 ;;
        --runs) whole "$1" "${2:-}"; runs="$2"; shift 2 ;;
        -*) refuse "unknown option '$1'" ;;
        *) [ -f "tools/fuzz/$1Fuzz.cpp" ] || refuse "no fuzz target '$1' (tools/fuzz/<TARGET>Fuzz.cpp)"
           targets+=("$1"); shift ;;
    esac
done
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target kivo_fuzz_all >/dev/null
if [ ${#targets[@]} -eq 0 ]; then
    for f in build/fuzz/fuzz_*; do targets+=("${f##*/fuzz_}"); done
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/kivo-fuzz-run.XXXXXX")
trap 'rm -rf "$work"' EXIT
run_one() {
    local name="$1" corpus="$work/$1" findings="build/fuzz/findings/$1"
    mkdir -p "$corpus" "$findings" "$work/tmp-$1"
    # A target's scratch files go where this run clears them, however the target ends.
    export TMPDIR="$work/tmp-$1"
    cp tools/fuzz/corpus/"$name"/* "$corpus"/ 2>/dev/null || true
    # rss_limit: the game refuses pictures and clips that would need more; a leak fails the run.
    build/fuzz/fuzz_"$name" "$corpus" -max_total_time="$seconds" -runs="$runs" -rss_limit_mb=2048 \
        -timeout=10 -artifact_prefix="$findings/" -print_final_stats=1 >"$work/$name.log" 2>&1
}
export LSAN_OPTIONS="suppressions=$PWD/tools/fuzz/lsan.supp:print_suppressions=0"
export -f run_one
export work seconds runs
status=0
printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_one {}' || status=1
printf '%-14s %14s %8s  %s\n' target executions seconds findings
for name in "${targets[@]}"; do
    log="$work/$name.log"
    execs=$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || echo "?")
    time=$(grep -oE 'Done [0-9]+ runs in [0-9]+ second' "$log" | grep -oE 'in [0-9]+' | grep -oE '[0-9]+' || echo "?")
    found=$(find "build/fuzz/findings/$name" -type f -newer "$work" 2>/dev/null | wc -l)
    printf '%-14s %14s %8s  %s\n' "$name" "$execs" "$time" "$found"
    if [ "$found" -ne 0 ]; then status=1; grep -E 'ERROR|SUMMARY' "$log" | head -5; fi
done
exit $status
