#!/usr/bin/env bash
# Lays out the static site from a browser build: the page, program and packed assets, icons
# rasterised from the game's own, the web app manifest and a service worker that caches exactly
# this version's files.
#     tools/web/site.sh BUILD_DIR ICON_RASTERISER SITE [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/../.."
game="$1" rasterise="$2" site="$3" program="${4:-kivo}"
rm -rf "$site.new"
mkdir -p "$site.new/icons"
cp "$game/$program.html" "$site.new/index.html"
# The program is asked for as soon as the page's head is read, not once its loader has run; the
# loader's own request (same address, same credentials) is answered by this one.
sed -i "s|</title>|&\n<link rel=\"preload\" href=\"$program.wasm\" as=\"fetch\" type=\"application/wasm\" crossorigin>|" "$site.new/index.html"
files=(./ index.html "$program.js" "$program.wasm")
cp "$game/$program.js" "$game/$program.wasm" "$site.new/"
# The assets (and the sounds, fetched after the first frame) with the loader of each.
for package in "$program" "$program-sounds"; do
    [ -f "$game/$package.data" ] || continue
    cp "$game/$package.data" "$site.new/"
    files+=("$package.data")
    if [ "$package" != "$program" ]; then
        cp "$game/$package.js" "$site.new/"
        files+=("$package.js")
    fi
    # The packer names each build's assets with a random id, read only by a preload cache that
    # the page does not use: a digest of the assets stands in, so that a build is its sources.
    id=$(sha256sum "$game/$package.data" | cut -c1-32 | sed -E 's/(.{8})(.{4})(.{4})(.{4})(.{12})/\1-\2-\3-\4-\5/')
    sed -i -E "s/(\"package_uuid\": ?\")[0-9a-f-]{36}\"/\1$id\"/" "$site.new/$package.js"
done
for size in 180 192 512; do
    "$rasterise" assets/Textures/Common/AppIcon.svg "$site.new/icons/icon-$size.png" "$size" >/dev/null
    files+=("icons/icon-$size.png")
done
cp tools/web/manifest.webmanifest "$site.new/"
files+=(manifest.webmanifest)
# The sound output's worklet (web/page.js loads it at the first touch).
cp src/platform/web/sound-worklet.js "$site.new/"
files+=(sound-worklet.js)

# The worker's name for this version is a digest of every file it caches, so a new build is a new
# worker with a cache of its own.
version=$(cd "$site.new" && cat "${files[@]:1}" | sha256sum | cut -c1-16)
list=$(printf "'%s', " "${files[@]}")
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|${list%, }|" tools/web/sw.js > "$site.new/sw.js"
rm -rf "$site"
mv "$site.new" "$site"
echo "web: site in $site (version $version)"
