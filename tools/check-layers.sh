#!/usr/bin/env bash
# Fails when a source file crosses a layer: the engine reaching into the game, a lower floor of the
# game reaching into a higher one, or anything but the SDL backends (and the program's entry point)
# including SDL. Also refuses source files outside the folders the build knows, which the build
# would not compile.
set -uo pipefail
case "${1:-}" in
    -h|--help) echo "usage: bash tools/check-layers.sh [SOURCE_TREE]   (default: this tree)"; exit 0 ;;
esac
root="${1:-$(dirname "$0")/..}"
cd "$root/src" || exit 2

status=0
report() { echo "layer check: $1"; status=1; }

game='(app|drink|stations|minigames|support|scenes)/|GameSetup\.h'
while IFS= read -r hit; do report "engine includes game code: $hit"; done < <(
    grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($game)" platform)

while IFS= read -r hit; do report "SDL outside platform/sdl: $hit"; done < <(
    grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' . |
        grep -vE '^\./(platform/sdl/[^/]+|main\.cpp):')

# The game's floors, lowest first. The stations and the minigames stand side by side on the scene
# controllers of app/ and never include each other; the scene builders stand on all of them.
floor() {
    case "$1" in
        support) echo 0 ;; drink) echo 1 ;; app) echo 2 ;;
        stations|minigames) echo 3 ;; scenes) echo 4 ;; *) echo -1 ;;
    esac
}
for dir in support drink app stations minigames scenes; do
    [ -d "$dir" ] || continue
    mine=$(floor "$dir")
    while IFS= read -r hit; do
        target=$(sed -E 's/.*#[[:space:]]*include[[:space:]]*"([a-z]+)\/.*/\1/' <<<"$hit")
        theirs=$(floor "$target")
        [ "$theirs" -lt 0 ] || [ "$target" = "$dir" ] && continue
        [ "$theirs" -ge "$mine" ] && report "$dir/ includes a floor at or above its own ($target/): $hit"
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"(app|drink|stations|minigames|support|scenes)/' "$dir")
done

known='^\./(platform/(math|scene|time|data|input|ui|render|audio|services|sdl|desktop|web)|app|drink|stations|minigames|support|scenes)/[^/]+\.(h|cpp)$|^\./(main|GameSetup)\.(h|cpp)$'
while IFS= read -r file; do report "source file outside the known folders: $file"; done < <(
    find . -name '*.h' -o -name '*.cpp' | grep -vE "$known")

[ $status -eq 0 ] && echo "layer check: clean"
exit $status
