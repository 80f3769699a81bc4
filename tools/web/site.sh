#!/usr/bin/env bash
# Lays out the static site from a browser build: the page, program and packed assets, icons
# rasterised from the game's own, the web app manifest and a service worker that caches exactly
# this version's files.
#     tools/web/site.sh GAME_BUILD_DIR ICON_RASTERISER SITE
set -euo pipefail
cd "$(dirname "$0")/../.."
game="$1" rasterise="$2" site="$3"
rm -rf "$site.new"
mkdir -p "$site.new/icons"
cp "$game/kivo.html" "$site.new/index.html"
cp "$game/kivo.js" "$game/kivo.wasm" "$game/kivo.data" "$site.new/"
for size in 180 192 512; do
    "$rasterise" assets/Textures/Common/AppIcon.svg "$site.new/icons/icon-$size.png" "$size" >/dev/null
done
cp tools/web/manifest.webmanifest "$site.new/"

# The worker's name for this version is a digest of every file it caches, so a new build is a new
# worker with a cache of its own.
files=(./ index.html kivo.js kivo.wasm kivo.data manifest.webmanifest icons/icon-180.png icons/icon-192.png icons/icon-512.png)
version=$(cd "$site.new" && cat index.html kivo.js kivo.wasm kivo.data manifest.webmanifest icons/*.png | sha256sum | cut -c1-16)
list=$(printf "'%s', " "${files[@]}")
sed -e "s|@VERSION@|$version|" -e "s|@FILES@|${list%, }|" tools/web/sw.js > "$site.new/sw.js"
rm -rf "$site"
mv "$site.new" "$site"
echo "web: site in $site (version $version)"
