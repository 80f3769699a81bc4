#!/usr/bin/env bash
# The screenshot tour: plays the whole road of a drink (tools/shots/tour.txt) headless on the
# tablet, phone and notch profiles side by side and writes a picture of every scene and popup to
# OUT/<profile>/. Uses the release build when there is one, else builds the dev one.
#     tools/tour.sh [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
    -h|--help) sed -n '2,5s/^# \{0,1\}//p' "$0"; exit 0 ;;
    -*) echo "tour.sh: unknown option '$1' (tools/tour.sh [OUT])" >&2; exit 2 ;;
esac
[ $# -le 1 ] || { echo "tour.sh: one folder at most (tools/tour.sh [OUT])" >&2; exit 2; }
out="${1:-build/tour}"
kivo=build/release/kivo
if [ ! -x "$kivo" ]; then
    cmake --preset dev >/dev/null
    cmake --build --preset dev --target kivo >/dev/null
    kivo=build/dev/kivo
fi
status=0
start=$(date +%s%N)
datas=()
for profile in tablet phone notch; do
    mkdir -p "$out/$profile"
    data=$(mktemp -d "${TMPDIR:-/tmp}/kivo-tour-data.XXXXXX")
    datas+=("$data")
    "$kivo" --profile "$profile" --seed 7 --data "$data" --screenshot "$out/$profile" \
        --script tools/shots/tour.txt >"$out/$profile/tour.log" 2>&1 &
done
for job in $(jobs -p); do wait "$job" || status=1; done
rm -rf "${datas[@]}"
elapsed=$(( ($(date +%s%N) - start) / 1000000 ))
printf 'tour: %s pictures in %s (%d.%03d s)\n' "$(ls "$out"/*/*.png 2>/dev/null | wc -l)" "$out" \
    $((elapsed / 1000)) $((elapsed % 1000))
[ $status -eq 0 ] || { echo "tour: a profile failed:"; tail -n 3 "$out"/*/tour.log; }
exit $status
