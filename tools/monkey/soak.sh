#!/usr/bin/env bash
# A long monkey soak under the address and undefined-behaviour sanitizers. A child who plays long
# drifts back to the first stations, so the frames are spread over many runs of 5,000 frames,
# each starting from one of the scenes in turn (with a finished drink in memory), side by side.
# Prints the frames, errors and resident memory in all and the frames spent in each scene.
#     tools/monkey/soak.sh [TOTAL_FRAMES] [SEED]      (default 1,000,000 frames, seed 1)
set -euo pipefail
cd "$(dirname "$0")/../.."
usage() { sed -n '2,6s/^# \{0,1\}//p' "$0"; }
case "${1:-}" in -h|--help) usage; exit 0 ;; esac
total="${1:-1000000}"
seed="${2:-1}"
[[ "$total" =~ ^[0-9]+$ ]] && [ "$total" -ge 1 ] || { echo "soak.sh: TOTAL_FRAMES wants a whole number from 1, not '$total'" >&2; usage >&2; exit 2; }
[[ "$seed" =~ ^[0-9]+$ ]] || { echo "soak.sh: SEED wants a whole number, not '$seed'" >&2; usage >&2; exit 2; }
[ $# -le 2 ] || { echo "soak.sh: too many arguments" >&2; usage >&2; exit 2; }
cmake --preset asan >/dev/null
cmake --build --preset asan --target kivo_monkey >/dev/null
scenes=(MainMenu CupLidSelect FlavorFill CleaningMinigame Decorate Drink ChillingMinigame ChillingScores)
profiles=(tablet phone notch)
each=5000
runs=$(( (total + each - 1) / each ))
out=$(mktemp -d "${TMPDIR:-/tmp}/kivo-soak.XXXXXX")
trap 'rm -rf "$out"' EXIT
for ((i = 0; i < runs; i++)); do
    echo "$i ${scenes[$((i % 8))]} ${profiles[$((i % 3))]} $((seed + i))"
done | SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 \
    xargs -P "$(nproc)" -L 1 bash -c 'build/asan/kivo_monkey --frames '"$each"' --scene "$1" --profile "$2" \
        --seed "$3" --render-every 240 >"'"$out"'/$0.log" 2>&1 || echo "run $0 ($1, seed $3) failed" >>"'"$out"'/failed"'
cat "$out"/*.log | awk '
    /^kivo_monkey: [0-9]+ frames/ { runs++; frames += $2; errors += $(NF - 1) }
    /^  [A-Za-z]+ +[0-9]+ frames/ { scene[$1] += $2 }
    /resident memory/ { if ($3 > startMax) startMax = $3; if ($8 > endMax) endMax = $8 }
    /ERROR|runtime error|kivo_monkey: frame/ { print }
    END {
        printf "soak: %d runs, %d frames, %d errors\n", runs, frames, errors
        for (s in scene) printf "  %-18s %d frames\n", s, scene[s]
        printf "  resident memory of a run: at most %d KiB at its start, at most %d KiB at its end\n", startMax, endMax
    }'
[ -f "$out/failed" ] && cat "$out/failed"
! [ -f "$out/failed" ] && ! grep -qE 'ERROR|runtime error' "$out"/*.log
