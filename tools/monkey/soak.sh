#!/usr/bin/env bash
# A long monkey soak under the address and undefined-behaviour sanitizers: one run a start scene,
# side by side, each for FRAMES frames (default 1,000,000 in all, split over the scenes).
#     tools/monkey/soak.sh [TOTAL_FRAMES] [SEED]
set -euo pipefail
cd "$(dirname "$0")/../.."
total="${1:-1000000}"
seed="${2:-1}"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)" --target kivo_monkey >/dev/null
scenes=(MainMenu CupLidSelect FlavorFill CleaningMinigame Decorate Drink ChillingMinigame ChillingScores)
profiles=(tablet phone notch)
each=$(( total / ${#scenes[@]} ))
out=$(mktemp -d "${TMPDIR:-/tmp}/kivo-soak.XXXXXX")
status=0
for i in "${!scenes[@]}"; do
    SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ASAN_OPTIONS=detect_leaks=1 \
        build/asan/kivo_monkey --frames "$each" --seed $((seed + i)) --scene "${scenes[$i]}" \
        --profile "${profiles[$((i % 3))]}" --render-every 240 >"$out/${scenes[$i]}.log" 2>&1 &
done
for job in $(jobs -p); do wait "$job" || status=1; done
cat "$out"/*.log
rm -rf "$out"
exit $status
