#!/usr/bin/env bash
# Shows that tools/check-layers.sh catches each kind of crossing: it runs the check on small trees
# with one include each and compares the verdict with the expected one.
set -uo pipefail
case "${1:-}" in
    -h|--help) echo "usage: bash tools/check-layers-test.sh"; exit 0 ;;
esac
check="$(cd "$(dirname "$0")" && pwd)/check-layers.sh"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kivo-layers-XXXXXX")
trap 'rm -rf "$tmp"' EXIT

# file | included header | verdict
cases=(
    "support/A.cpp|app/SceneController.h|fail"
    "drink/A.cpp|stations/X.h|fail"
    "app/A.cpp|minigames/X.h|fail"
    "stations/A.cpp|minigames/X.h|fail"
    "minigames/A.cpp|scenes/X.h|fail"
    "platform/scene/A.cpp|support/X.h|fail"
    "stations/A.cpp|app/SceneController.h|pass"
    "scenes/A.cpp|stations/X.h|pass"
    "app/A.cpp|support/X.h|pass"
    "support/A.cpp|support/X.h|pass"
)
status=0
for entry in "${cases[@]}"; do
    IFS='|' read -r file header want <<<"$entry"
    tree="$tmp/case" && rm -rf "$tree" && mkdir -p "$tree/src/$(dirname "$file")"
    printf '#include "%s"\n' "$header" >"$tree/src/$file"
    if bash "$check" "$tree" >/dev/null 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$want" ]; then
        echo "layer check self-test: $file including $header should $want, did $got"
        status=1
    fi
done
[ $status -eq 0 ] && echo "layer check self-test: every crossing caught"
exit $status
