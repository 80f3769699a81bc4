#!/usr/bin/env bash
# Makes po/kivo.pot from the texts a person reads: those the code marks (Tr, TrC, TrN, TrNoop),
# the page's messages, the desktop entry and the software centre's page, and the numbers the
# grown-ups' question asks in words; then brings every po/<lang>.po of po/LINGUAS up to it.
#     bash tools/po/update-pot.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
case "${1:-}" in
    -h|--help) sed -n '2,5s/^# \{0,1\}//p' "$0"; exit 0 ;;
esac
command -v xgettext >/dev/null || { echo "update-pot.sh: xgettext is missing (bash tools/setup-debian.sh)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/kivo-pot.XXXXXX")
trap 'rm -rf "$work"' EXIT
version=$(sed -nE 's/^project\(kivo VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
common=(--from-code=UTF-8 --add-comments=TRANSLATORS: --package-name=KIVO "--package-version=$version"
        --msgid-bugs-address=packages@kivo.invalid --copyright-holder="KIVO Studio" --sort-by-file --add-location=file)

# The question's numbers, 21 to 99 without the round tens, as ParentalGateController writes them.
ones=(one two three four five six seven eight nine)
tens=(twenty thirty forty fifty sixty seventy eighty ninety)
{
    for t in "${tens[@]}"; do for o in "${ones[@]}"; do
        echo "// TRANSLATORS: a number in words, as a grown-up reads it; a child who cannot read yet cannot tap it."
        echo "TrC(\"number\", \"$t-$o\");"
    done; done
} >"$work/numbers.cpp"

find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort >"$work/sources"
xgettext "${common[@]}" -L C++ --keyword= --keyword=Tr --keyword=TrC:1c,2 --keyword=TrN:1,2 --keyword=TrNoop \
    --files-from="$work/sources" -o "$work/code.pot"
xgettext "${common[@]}" -L C++ --keyword= --keyword=TrC:1c,2 "$work/numbers.cpp" -o "$work/numbers.pot"
xgettext "${common[@]}" -L JavaScript --keyword= --keyword=Tr src/platform/web/page.js -o "$work/page.pot"
xgettext "${common[@]}" tools/packaging/com.kivo.slush.desktop tools/packaging/com.kivo.slush.metainfo.xml \
    -o "$work/packaging.pot"
msgcat --use-first "$work/code.pot" "$work/page.pot" "$work/numbers.pot" "$work/packaging.pot" \
    -o "$work/kivo.pot"
# The numbers' entries name a temporary file: name the code that asks them instead.
sed -i "s|^#: $work/numbers.cpp.*|#: src/support/ParentalGateController.cpp|" "$work/kivo.pot"
msguniq --use-first "$work/kivo.pot" -o "$work/kivo.pot"
# A new date alone is no change.
if [ -f po/kivo.pot ] && diff -q <(grep -v POT-Creation-Date po/kivo.pot) <(grep -v POT-Creation-Date "$work/kivo.pot") >/dev/null; then
    echo "po/kivo.pot: no change"
else
    cp "$work/kivo.pot" po/kivo.pot
    echo "po/kivo.pot: $(grep -c '^msgid ' po/kivo.pot) entries"
fi
for lang in $(grep -v '^#' po/LINGUAS); do
    [ -f "po/$lang.po" ] || msginit --no-translator --locale="$lang.UTF-8" -i po/kivo.pot -o "po/$lang.po"
    msgmerge --quiet --update --backup=none --no-fuzzy-matching "po/$lang.po" po/kivo.pot
    msgfmt --check --statistics -o /dev/null "po/$lang.po" 2>&1 | sed "s/^/po\/$lang.po: /"
done
