/*
 * Builds compiled gettext catalogues in memory and checks that they are parsed, searched and
 * refused as they should be. One helper turns key and value pairs into the binary layout, another
 * supplies a small Polish sample, and the tests feed the bytes to Parse, whole, cut short or
 * altered. Lookups then go by context and text, and plural forms by the rule in the catalogue's
 * header entry.
 */
#include "platform/data/MessageCatalog.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>


using engine::MessageCatalog;

namespace {

// A compiled catalogue as msgfmt lays it out, in either byte order. Keys are "context\4msgid" or
// "singular\0plural"; values hold the plural forms split by '\0'.
std::string Compiled(std::vector<std::pair<std::string, std::string>> entries, bool bigEndian = false) {
    // The format wants the original texts in sorted order so that a reader can search them by
    // halving. Sorting also puts the header, whose key is empty, first.
    std::sort(entries.begin(), entries.end());
    const uint32_t n = static_cast<uint32_t>(entries.size());
    std::string out;
    auto word = [&](uint32_t v) {
        // Little-endian output starts with the lowest byte, big-endian with the highest: 28
        // becomes 1c 00 00 00 or 00 00 00 1c.
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * (bigEndian ? 3 - i : i))) & 0xff);
    };
    // The header is seven words, 28 bytes, and each table takes 8 bytes an entry, a length and an
    // offset. With five entries the originals' table is at 28, the translations' at 68 and the
    // texts start at 108.
    const uint32_t originals = 28, translations = originals + 8 * n;
    uint32_t strings = translations + 8 * n;
    word(0x950412de), word(0), word(n), word(originals), word(translations), word(0), word(0);
    std::string data;
    std::vector<std::pair<uint32_t, uint32_t>> where[2];
    for (int table = 0; table < 2; ++table)
        for (const auto& entry : entries) {
            const std::string& s = table == 0 ? entry.first : entry.second;
            where[table].push_back({static_cast<uint32_t>(s.size()), strings + static_cast<uint32_t>(data.size())});
            // The length recorded above leaves out the closing zero byte, which is still written
            // after each text as the format requires. Offsets count from the start of the whole
            // catalogue, not of the text area.
            data += s;
            data += '\0';
        }
    for (int table = 0; table < 2; ++table)
        for (auto [length, offset] : where[table]) word(length), word(offset);
    return out + data;
}

// Takes an explicit length because building a string from a plain literal would stop at the first
// '\0' and lose the plural part. "%d cup\0%d cups" is 6 + 1 + 7 = 14 bytes.
std::string Str(const char* s, size_t n) { return std::string(s, n); }

const std::string header = "Content-Type: text/plain; charset=UTF-8\n"
                           "Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || "
                           "n%100>=20) ? 1 : 2);\n";

// The header must stay at index 0, since a later test replaces its text there.
std::vector<std::pair<std::string, std::string>> Sample() {
    return {{"", header},
            {"Oops", "Ups"},
            {"number\x04twenty-one", "dwadzieścia jeden"},
            {Str("%d cup\0%d cups", 14), Str("%d kubek\0%d kubki\0%d kubków", 29)},
            {"Untranslated", ""}};
}

}  // namespace

TEST(MessageCatalog, FindsTextsByContextAndPluralFormsByTheCataloguesRule) {
    for (bool bigEndian : {false, true}) {
        const std::optional<MessageCatalog> catalog = MessageCatalog::Parse(Compiled(Sample(), bigEndian));
        ASSERT_TRUE(catalog) << bigEndian;
        ASSERT_NE(catalog->Find("", "Oops"), nullptr);
        EXPECT_EQ(*catalog->Find("", "Oops"), "Ups");
        ASSERT_NE(catalog->Find("number", "twenty-one"), nullptr);
        EXPECT_EQ(*catalog->Find("number", "twenty-one"), "dwadzieścia jeden");
        EXPECT_EQ(catalog->Find("", "twenty-one"), nullptr) << "another context is another text";
        EXPECT_EQ(catalog->Find("", "Untranslated"), nullptr);
        EXPECT_EQ(catalog->Find("", "Missing"), nullptr);
        EXPECT_EQ(catalog->PluralCount(), 3u);
        // The numbers sit where the rule changes its mind: 22 ends in 2 and takes the second form,
        // but 12 and 112 fall in the 10 to 19 gap of n%100 and take the third, as does 1001, which
        // is not 1 itself.
        const struct { unsigned long n; const char* text; } forms[] = {
            {0, "%d kubków"}, {1, "%d kubek"}, {2, "%d kubki"}, {4, "%d kubki"}, {5, "%d kubków"},
            {12, "%d kubków"}, {22, "%d kubki"}, {25, "%d kubków"}, {112, "%d kubków"}, {1001, "%d kubków"},
        };
        for (auto f : forms) {
            // The singular alone finds the entry, although its stored key also holds the plural
            // after a zero byte.
            const std::string* form = catalog->FindPlural("", "%d cup", f.n);
            ASSERT_NE(form, nullptr) << f.n;
            EXPECT_EQ(*form, f.text) << f.n;
        }
    }
}

TEST(MessageCatalog, DamagedDataIsRefusedWithoutReadingPastIt) {
    const std::string good = Compiled(Sample());
    // Every cut of a catalogue: refused or read, never a read past the end (the sanitizers watch).
    for (size_t length = 0; length < good.size(); ++length) (void)MessageCatalog::Parse(good.substr(0, length));
    // Every single byte of the tables changed.
    for (size_t at = 0; at < 28 + 16 * Sample().size(); ++at)
        for (unsigned char value : {0x00, 0x7f, 0xff}) {
            // With five entries the loop covers 28 + 16 * 5 = 108 bytes, the header and both
            // tables. The result is ignored because some changes still leave a readable catalogue.
            std::string bad = good;
            bad[at] = static_cast<char>(value);
            (void)MessageCatalog::Parse(bad);
        }
    // Offsets here are for the little-endian sample: bytes 8 to 11 hold the count, which becomes
    // 0x7f00007f, and byte 6 lies in the upper half of the revision word. Cutting three bytes
    // takes the last text's closing zero and two bytes of the text itself.
    const struct { const char* name; std::string bytes; } refused[] = {
        {"empty", ""},
        {"not a catalogue", "This is a text file, not a catalogue at all."},
        {"header only", good.substr(0, 20)},
        {"count beyond the data", [&] { std::string b = good; b[8] = '\x7f'; b[11] = '\x7f'; return b; }()},
        {"a text beyond the end", good.substr(0, good.size() - 3)},
        {"a later revision", [&] { std::string b = good; b[6] = 2; return b; }()},
    };
    for (const auto& row : refused) EXPECT_FALSE(MessageCatalog::Parse(row.bytes)) << row.name;
}

TEST(MessageCatalog, AHeaderWithABadRuleKeepsTheRuleOfOneAndMany) {
    for (const char* plural : {"nplurals=3; plural=n %;", "nplurals=x; plural=n != 1;", "nplurals=9; plural=n;",
                               "plural=(n>1);", ""}) {
        auto entries = Sample();
        entries[0].second = std::string("Plural-Forms: ") + plural + "\n";
        const std::optional<MessageCatalog> catalog = MessageCatalog::Parse(Compiled(entries));
        ASSERT_TRUE(catalog) << plural;
        // The sample's entry still has Polish forms, but with the fallback rule only the first two
        // are reachable: 1 takes the first and 5 the second.
        EXPECT_EQ(catalog->PluralCount(), 2u) << plural;
        EXPECT_EQ(*catalog->FindPlural("", "%d cup", 1), "%d kubek") << plural;
        EXPECT_EQ(*catalog->FindPlural("", "%d cup", 5), "%d kubki") << plural;
    }
}
