#!/usr/bin/env bash
# The game's assets as the page carries them: the same files, but the sounds in IMA ADPCM (a
# quarter of the size, and SDL reads it as it reads the desktop's PCM), and without the notes.
#     tools/web/assets.sh ASSETS OUT
set -euo pipefail
src="$1" out="$2"
rm -rf "$out.new"
mkdir -p "$out.new"
(cd "$src" && find . -type f ! -name '*.md' ! -name '*.wav') | while read -r f; do
    mkdir -p "$out.new/$(dirname "$f")"
    cp "$src/$f" "$out.new/$f"
done
(cd "$src" && find . -type f -name '*.wav') | while read -r f; do
    mkdir -p "$out.new/$(dirname "$f")"
    sox "$src/$f" -e ima-adpcm "$out.new/$f"
done
rm -rf "$out"
mv "$out.new" "$out"
