/*
 * Loads fonts, measures and renders text with them and inspects the resulting textures pixel by
 * pixel. Expected sizes come from other measurements of the same font, not from fixed numbers.
 * Texture row 0 is the bottom row, which the checks for ink and for the last line of text rely on.
 */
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
