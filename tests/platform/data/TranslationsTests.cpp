/*
 * Checks how the game's texts are translated: which shipped language is picked, how a text falls
 * back to English, and how placeholders are filled in. The chosen language is shared state behind
 * the static Translations calls, so Tr, TrC and TrN answer by whatever Choose or Reset ran last.
 * Tests that pick a language therefore have to leave English behind for the next one. The last
 * test reads the compiled catalogues directly and compares their characters with the game's font.
 */
#include "platform/data/Translations.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "platform/data/AtomicFile.h"
#include "UseLanguage.h"
#include "platform/ui/Font.h"
#include "platform/ui/TestFont.h"

using engine::Translations;

namespace {

// Code points of valid UTF-8 (the catalogues are checked by msgfmt for their encoding).
std::vector<char32_t> CodePoints(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow: 0xc3 gives 1, 0xe2 gives 2, 0xf0
        // gives 3.
        const int extra = c < 0x80 ? 0 : c < 0xe0 ? 1 : c < 0xf0 ? 2 : 3;
        // The mask keeps the payload bits of the lead byte, 0x1f, 0x0f or 0x07. For "é" (0xc3
        // 0xa9) that leaves 3, and the loop below makes (3 << 6) | 0x29 = 0xe9.
        char32_t cp = extra == 0 ? c : c & (0x3f >> extra);
        for (int k = 1; k <= extra && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3f);
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

TEST(Translations, WithoutACatalogueTheTextsAreTheCodesOwnEnglish) {
    Translations::Reset();
    EXPECT_EQ(Translations::Language(), "");
    EXPECT_EQ(engine::Tr("Oops"), "Oops");
    // The context "number" helps a catalogue tell texts apart and must not show up in the result.
    EXPECT_EQ(engine::TrC("number", "forty-seven"), "forty-seven");
    EXPECT_EQ(engine::TrN("%d KIVOs", "%d KIVOs", 1), "1 KIVOs");
    EXPECT_EQ(engine::TrN("%d cup", "%d cups", 1), "1 cup");
    EXPECT_EQ(engine::TrN("%d cup", "%d cups", 0), "0 cups");
    // Without a catalogue just 1 takes the singular; 0 and negative counts take the plural.
    EXPECT_EQ(engine::TrN("%d cup", "%d cups", -3), "-3 cups");
}

TEST(Translations, ChoosesTheFirstShippedLanguageAndFallsBackToEnglish) {
    // The rows cover a region that is dropped (de_AT to de), an unshipped first choice that is
    // passed over (ja, then fr_BE to fr), another region of the same language (pt_PT to pt_BR),
    // and no match or no preference, which gives the empty name and English.
    const struct { std::vector<std::string> preferred; const char* language; const char* oops; } table[] = {
        {{"de_AT"}, "de", "Hoppla"}, {{"ja", "fr_BE"}, "fr", "Oups"}, {{"pt_PT"}, "pt_BR", "Opa"},
        {{"xx"}, "", "Oops"}, {{}, "", "Oops"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(Translations::Choose(KIVO_BUILD_LOCALE, row.preferred), row.language);
        EXPECT_EQ(Translations::Language(), row.language);
        EXPECT_EQ(engine::Tr("Oops"), row.oops);
    }
    Translations::Reset();
}

TEST(Translations, AnUnreadableCatalogueLeavesEnglish) {
    TempDir dir;
    const std::filesystem::path folder = dir.path / "de" / "LC_MESSAGES";
    std::filesystem::create_directories(folder);
    // The file exists but does not parse, so the failure comes after the opening.
    std::ofstream(folder / "kivo.mo") << "not a catalogue";
    std::filesystem::create_directories(dir.path / "fr" / "LC_MESSAGES" / "kivo.mo");  // a folder
    for (const char* language : {"de", "fr"}) {
        EXPECT_EQ(Translations::Choose(dir.Str(), {language}), "") << language;
        EXPECT_EQ(engine::Tr("Oops"), "Oops") << language;
    }
    EXPECT_EQ(Translations::Choose((dir.path / "missing").string(), {"de"}), "");
}

TEST(Translations, FormatFillsPlaceholdersInOrderOrByNumber) {
    // A placeholder without an argument becomes empty, so "%s and %s" with one "x" gives "x and ".
    // Conversions that are not supported, and a lone % at the end, stay as they are.
    const struct { const char* text; std::vector<std::string> args; const char* out; } table[] = {
        {"version %s", {"1.2"}, "version 1.2"},
        {"%d KIVOs", {"7"}, "7 KIVOs"},
        {"'%2$s' konumunda %1$s", {"a", "b"}, "'b' konumunda a"},
        {"100%% sure", {}, "100% sure"},
        {"%s and %s", {"x"}, "x and "},
        {"%x %", {"y"}, "%x %"},
        {"%n %p %9$s", {"z"}, "%n %p "},
    };
    for (const auto& row : table) {
        std::vector<std::string_view> views(row.args.begin(), row.args.end());
        // A braced list has its length fixed when compiled, so each argument count needs a call of
        // its own.
        const std::string out = row.args.size() == 2   ? engine::Format(row.text, {views[0], views[1]})
                                : row.args.size() == 1 ? engine::Format(row.text, {views[0]})
                                                       : engine::Format(row.text, {});
        EXPECT_EQ(out, row.out) << row.text;
    }
}

TEST(Translations, EveryShippedLanguageIsCompiledAndDrawnByTheGamesFont) {
    const std::vector<std::string> languages = ShippedLanguages();
    ASSERT_FALSE(languages.empty());
    // Shipped is expected in sorted order, whatever order ShippedLanguages has, hence the sorted
    // copy.
    EXPECT_EQ(Translations::Shipped(KIVO_BUILD_LOCALE), [&] {
        auto sorted = languages;
        std::sort(sorted.begin(), sorted.end());
        return sorted;
    }());
    engine::Font font(TestFontPath());
    ASSERT_TRUE(font.IsValid());
    for (const std::string& language : languages) {
        const auto bytes = engine::AtomicFile::Read(Translations::CatalogPath(KIVO_BUILD_LOCALE, language));
        ASSERT_TRUE(bytes) << language;
        const auto catalog = engine::MessageCatalog::Parse(*bytes);
        ASSERT_TRUE(catalog) << language;
        // A line break is laid out rather than drawn, so it needs no glyph.
        for (const std::string& text : catalog->Translations())
            for (char32_t c : CodePoints(text))
                EXPECT_TRUE(c == '\n' || font.HasGlyph(c))
                    << language << ": U+" << std::hex << static_cast<uint32_t>(c) << " in \"" << text << "\"";
    }
}
