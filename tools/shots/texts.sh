#!/usr/bin/env bash
# Pictures of every text a parent reads, in each shipped language (or those given) on the phone
# and tablet profiles, to read a translation in place: OUT/<lang>/<profile>/*.png. Uses the
# dev build (built first).
#     bash tools/shots/texts.sh [OUT] [LANG...]
set -euo pipefail
cd "$(dirname "$0")/../.."
case "${1:-}" in
    -h|--help) sed -n '2,5s/^# \{0,1\}//p' "$0"; exit 0 ;;
esac
out="${1:-build/texts}"
shift || true
cmake --preset dev >/dev/null
cmake --build --preset dev -j4 --target kivo >/dev/null
kivo=build/dev/kivo
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(en $(grep -v '^#' po/LINGUAS))
data=$(mktemp -d "${TMPDIR:-/tmp}/kivo-texts.XXXXXX")
trap 'rm -rf "$data"' EXIT
status=0
run() {  # LANG PROFILE NAME SCENE PREFERENCES
    local folder="$data/$1-$2-$3"
    mkdir -p "$folder"
    [ -z "$5" ] || printf '%s\n' "$5" >"$folder/preferences.json"
    "$kivo" --lang "$1" --profile "$2" --seed 7 --data "$folder" --scene "$4" --screenshot "$out/$1/$2" \
        --script "tools/shots/texts-$3.txt" >>"$out/$1/$2/texts.log" 2>&1 || status=1
}
scores='{"ChillingScores": "[123,99,87,76,65,54,43,32,21,1]", "ChillingNames": "[\"Alexandria\",\"Mia\",\"Noah\",\"Zoë\",\"Łucja\",\"Çağrı\",\"Ana\",\"Ben\",\"Lea\",\"\"]"}'
for language in "${languages[@]}"; do
    for profile in phone tablet; do
        mkdir -p "$out/$language/$profile"
        : >"$out/$language/$profile/texts.log"
        run "$language" "$profile" menu MainMenu "" &
        run "$language" "$profile" drink Drink '{"CompletedDrinkCount": 2}' &
        run "$language" "$profile" scores ChillingScores "$scores" &
        wait
    done
done
echo "texts: $(ls "$out"/*/*/*.png 2>/dev/null | wc -l) pictures in $out"
exit $status
