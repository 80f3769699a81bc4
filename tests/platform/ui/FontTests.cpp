#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "TestFont.h"
#include "platform/ui/Font.h"

using namespace engine;

namespace {

// Columns [x0, x1) that hold any glyph coverage.
std::pair<int, int> InkColumns(const Texture& t) {
    // Starts as a span turned inside out, so the first inked pixel sets both ends; with no ink it
    // stays {width, 0}. x1 is one past the last inked column.
    int x0 = t.Width(), x1 = 0;
    for (int y = 0; y < t.Height(); ++y)
        for (int x = 0; x < t.Width(); ++x)
            if (t.GetPixel(x, y).a > 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x + 1);
            }
    return {x0, x1};
}

TEST(Font, RendersWhiteGlyphsWithCoverageAlphaTheRightWayUp) {
    FontPtr font = Font::Load(TestFontPath());
    ASSERT_TRUE(font);
    EXPECT_EQ(Font::Load(TestFontPath()), font);
    // "_" inks only near the bottom, so a row order mistake shows.
    TexturePtr t = font->RenderText("_", 40);
    ASSERT_TRUE(t);
    EXPECT_EQ(Vec2(static_cast<float>(t->Width()), static_cast<float>(t->Height())), font->Measure("_", 40));
    int inkBottom = 0, inkTop = 0, opaque = 0;
    for (int y = 0; y < t->Height(); ++y)
        for (int x = 0; x < t->Width(); ++x) {
            const Color c = t->GetPixel(x, y);
            // Holds for fully transparent pixels too: coverage lives in alpha alone.
            EXPECT_EQ(c.r, 1.0f);
            if (c.a > 0) (y < t->Height() / 2 ? inkBottom : inkTop)++;
            if (c.a == 1.0f) ++opaque;
        }
    EXPECT_GT(inkBottom, 0);
    EXPECT_EQ(inkTop, 0);
    EXPECT_GT(opaque, 0);
    EXPECT_FALSE(font->RenderText("", 40));
    EXPECT_EQ(font->Measure("", 40), Vec2(0, 0));
}

TEST(Font, LinesBreakAtNewlinesAndWhenWrappingAndAlignWithinTheWidest) {
    FontPtr font = Font::Load(TestFontPath());
    ASSERT_TRUE(font);
    const int line = font->LineHeight(30);
    const Vec2 one = font->Measure("KIVO KIVO KIVO", 30);
    const Vec2 two = font->Measure("KIVO\nKIVO", 30);
    EXPECT_NEAR(two.y, one.y + line, 2);
    // The 4 extra pixels leave room for two words but not for the third, so wrapping gives exactly
    // two lines.
    const int twoWords = static_cast<int>(font->Measure("KIVO KIVO", 30).x) + 4;
    const Vec2 wrapped = font->Measure("KIVO KIVO KIVO", 30, twoWords, true);
    EXPECT_LE(wrapped.x, twoWords);
    EXPECT_NEAR(wrapped.y, one.y + line, 2);
    // Without wrapping the width does not matter.
    EXPECT_EQ(font->Measure("KIVO KIVO KIVO", 30, 10, false), one);

    TexturePtr left = font->RenderText("WWWW\nI", 30, 0, false, HorizontalAlign::Left);
    TexturePtr right = font->RenderText("WWWW\nI", 30, 0, false, HorizontalAlign::Right);
    ASSERT_TRUE(left && right);
    // The short bottom line sits at the left or the right edge.
    Texture bottomLeft(left->Width(), line / 2), bottomRight(right->Width(), line / 2);
    // Takes half a line height from row 0 upwards, which holds ink of the short last line and none
    // of the wide line above it.
    bottomLeft.SetPixels(0, 0, left->Width(), line / 2, left->GetPixels(0, 0, left->Width(), line / 2));
    bottomRight.SetPixels(0, 0, right->Width(), line / 2, right->GetPixels(0, 0, right->Width(), line / 2));
    EXPECT_LT(InkColumns(bottomLeft).second, left->Width() / 2);
    EXPECT_GT(InkColumns(bottomRight).first, right->Width() / 2);
}

TEST(Font, ResourcePathsAndFilesThatAreNotFonts) {
    const auto dir = std::filesystem::temp_directory_path() / "kivo_font_test";
    std::filesystem::create_directories(dir / "Fonts");
    std::filesystem::copy_file(TestFontPath(), dir / "Fonts/Label.ttf",
                               std::filesystem::copy_options::overwrite_existing);
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(dir / "Fonts/Broken.ttf") << "not a font";
    EngineConfig config;
    // Set before the engine is created, as the resource names below are looked up under this root.
    config.assetsRoot = dir.string();
    EngineFixture fx(config);
    Font::ClearCache();
    FontPtr font = Font::Load("Fonts/Label");
    ASSERT_TRUE(font);
    EXPECT_EQ(std::filesystem::path(font->File()).filename(), "Label.ttf");
    EXPECT_FALSE(Font::Load("Fonts/Broken"));
    EXPECT_FALSE(Font::Load("Fonts/Missing"));
    // Emptied before the files go, so no later load is answered with a font whose file is deleted.
    Font::ClearCache();
    std::filesystem::remove_all(dir);
}

}  // namespace

// A window resized again and again asks for ever new sizes: the faces of old sizes are closed,
// and a size asked for again opens afresh and measures as before.
TEST(Font, ManySizesInTurnKeepWorkingAsOldFacesAreClosed) {
    FontPtr font = Font::Load(TestFontPath());
    ASSERT_TRUE(font);
    const Vec2 first = font->Measure("KIVO", 12);
    // 187 other sizes, 13 to 199, come between the two measurements at size 12; ASSERT stops at
    // the first size that fails.
    for (int size = 13; size < 200; ++size) ASSERT_GT(font->Measure("KIVO", size).x, 0) << size;
    EXPECT_EQ(font->Measure("KIVO", 12), first);
    EXPECT_TRUE(font->RenderText("KIVO", 12));
}

namespace {
const std::string letters = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const std::string symbols = "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf";
struct FallbacksBack {
    ~FallbacksBack() { Font::ResetFallbacks(); }
};
}  // namespace

// A typed name may hold letters and emoji the game's font lacks: they come from the fallback fonts
// (Debian's), each run from the first that has it, on one baseline with the rest; what none has
// is known, so that it can be left out before it is kept.
TEST(Font, CharactersTheFontLacksComeFromTheFallbacksInTurn) {
    if (!std::filesystem::exists(letters) || !std::filesystem::exists(symbols))
        GTEST_SKIP() << "needs fonts-dejavu-core and fonts-symbola (tools/setup-debian.sh test)";
    FallbacksBack restore;
    FontPtr font = Font::Load(TestFontPath());
    ASSERT_TRUE(font);
    Font::SetFallbacks({letters, symbols});
    Font::ClearCache();
    font = Font::Load(TestFontPath());
    FontPtr emojiFont = Font::Load(symbols);
    ASSERT_TRUE(font && emojiFont);
    const struct { char32_t character; bool drawn; } cases[] = {
        {U'A', true}, {U'\u00E9', true}, {U'\u0416', true} /* Zhe, from the letters' font */,
        {U'\U0001F600', true} /* a smile, which the letters' font has too */,
        {U'\U0001F366', true} /* an ice cream, from the symbols' font alone */, {U'\U0010FFFD', false} /* none has it */,
    };
    for (const auto& c : cases) EXPECT_EQ(font->CanDraw(c.character), c.drawn) << static_cast<uint32_t>(c.character);

    // The ice cream drawn for the game's font is the symbols' font's, beside the letters.
    const std::string smile = "\U0001F366";
    TexturePtr alone = font->RenderText(smile, 48), own = emojiFont->RenderText(smile, 48);
    ASSERT_TRUE(alone && own);
    const auto [a0, a1] = InkColumns(*alone);
    const auto [o0, o1] = InkColumns(*own);
    EXPECT_EQ(a1 - a0, o1 - o0);
    const Vec2 mixed = font->Measure("Mia" + smile, 48);
    EXPECT_NEAR(mixed.x, font->Measure("Mia", 48).x + emojiFont->Measure(smile, 48).x, 8);
    EXPECT_GE(mixed.y, font->Measure("Mia", 48).y);
    TexturePtr wrapped = font->RenderText("Mia" + smile + " Mia" + smile, 48, static_cast<int>(mixed.x) + 4, true);
    ASSERT_TRUE(wrapped);
    EXPECT_GT(wrapped->Height(), static_cast<int>(mixed.y) + 10) << "two lines";

    // Without fallbacks (the browser's page) the smile cannot be drawn.
    Font::SetFallbacks({});
    EXPECT_FALSE(font->CanDraw(U'\U0001F366'));
    EXPECT_TRUE(font->CanDraw(U'A'));
}
