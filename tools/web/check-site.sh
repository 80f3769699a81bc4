#!/usr/bin/env bash
# Proves the browser site reproducible: builds it twice from nothing, in two build folders of
# different names, and checks the two sites are the same bytes, file for file (the service
# worker's version, a digest of every file, with them).
#     bash tools/web/check-site.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
work=build/web/check
rm -rf "$work"
for build in first second-build; do
    KIVO_WEB_GAME_DIR="$work/$build" bash tools/web/build.sh "$work/site-$build" >/dev/null
done
if ! diff -r "$work/site-first" "$work/site-second-build"; then
    echo "check-site: two builds of the same sources differ" >&2
    exit 1
fi
echo "check-site: the site builds reproducibly ($(grep -o "version = '[0-9a-f]*'" "$work/site-first/sw.js"))"
rm -rf "$work"
