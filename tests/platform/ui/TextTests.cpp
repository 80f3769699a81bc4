/*
 * Checks how a label renders its string to a texture and draws that texture as one tinted quad.
 * The tests ask for the rendered size, texture, font size or shown text after changing a property,
 * and each answer must reflect the latest settings without a frame being stepped. They cover
 * alignment, reuse of the texture, wrapping, best fit, the ellipsis and the canvas scale. Limits
 * are compared with measured sizes instead of fixed glyph widths, since the font can differ
 * between machines.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "TestFont.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

struct TextTest : ::testing::Test {
    // The rectangle spans x 700 to 1300 and y 400 to 600, which the alignment cases use as their
    // edges.
    TextTest() {
        element = fx.Eng().World().CreateChild("Label");
        element->SetSize({600, 200});
        element->SetLocalPosition({1000, 500, 0});
        text = element->AddComponent<Text>();
        text->SetFontPath(TestFontPath());
        text->SetFontSize(40);
        text->SetText("Blue Raspberry");
    }
    EngineFixture fx;
    Element* element = nullptr;
    Text* text = nullptr;
};

TEST_F(TextTest, DrawsItsRenderingPlacedByTheAlignmentAndTinted) {
    EXPECT_FALSE(text->ReceivesTouches());
    text->SetColor(Color::Hex(0xff8000));
    // Measured once before the loop, because alignment moves the picture without changing its
    // size.
    const Vec2 size = text->RenderedSize();
    ASSERT_GT(size.x, 0);
    const struct { HorizontalAlign h; VerticalAlign v; Vec2 bottomLeft; } cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, {700, 600 - size.y}},
        {HorizontalAlign::Center, VerticalAlign::Middle, {1000 - size.x / 2, 500 - size.y / 2}},
        {HorizontalAlign::Right, VerticalAlign::Bottom, {1300 - size.x, 400}},
    };
    for (auto c : cases) {
        text->SetAlignment(c.h, c.v);
        DrawList list;
        text->Draw(list);
        ASSERT_EQ(list.items.size(), 1u);
        const DrawItem& item = list.items[0];
        EXPECT_EQ(item.texture, text->RenderedTexture().get());
        // Vertex 0 is the bottom-left corner and vertex 2 the top-right, so these two fix the
        // whole quad.
        EXPECT_NEAR(item.vertices[0].position.x, c.bottomLeft.x, 1e-2f);
        EXPECT_NEAR(item.vertices[0].position.y, c.bottomLeft.y, 1e-2f);
        EXPECT_NEAR(item.vertices[2].position.x, c.bottomLeft.x + size.x, 1e-2f);
        EXPECT_NEAR(item.vertices[2].position.y, c.bottomLeft.y + size.y, 1e-2f);
        EXPECT_EQ(item.vertices[0].uv, Vec2(0, 1));  // the picture's bottom-left
        // The tint travels in the vertices, which is why the texture itself can stay white.
        EXPECT_EQ(item.vertices[0].color, Color::Hex(0xff8000));
    }
    // Glyphs are in the alpha, white everywhere.
    TexturePtr t = text->RenderedTexture();
    int inked = 0;
    for (const Color& c : t->GetPixels()) inked += c.a > 0;
    EXPECT_GT(inked, 0);
    // Some pixels must stay transparent, or the label would be a filled block.
    EXPECT_LT(inked, t->Width() * t->Height());
}

TEST_F(TextTest, RendersAgainOnlyWhenSomethingItDependsOnChanges) {
    // The texture's address serves as its identity: the same pointer later means that nothing was
    // rendered again.
    const Texture* first = text->RenderedTexture().get();
    DrawList list;
    text->Draw(list);
    // Setting the string it already has must not count as a change.
    text->SetText("Blue Raspberry");
    text->SetColor(Color::Black());
    text->SetAlignment(HorizontalAlign::Left, VerticalAlign::Bottom);  // lines align only among themselves
    element->SetSize({300, 100});  // the width matters only when wrapping or fitting
    EXPECT_EQ(text->RenderedTexture().get(), first);

    text->SetText("Cherry");
    const Texture* second = text->RenderedTexture().get();
    EXPECT_NE(second, first);
    text->SetWrap(true);
    const Texture* wrapped = text->RenderedTexture().get();
    EXPECT_NE(wrapped, second);
    // With wrapping on, the line breaks depend on the width, so now a resize does call for a new
    // rendering.
    element->SetSize({320, 100});
    EXPECT_NE(text->RenderedTexture().get(), wrapped);

    text->SetText("");
    // An empty string has no texture at all, and drawing it adds no item.
    EXPECT_FALSE(text->RenderedTexture());
    list.Clear();
    text->Draw(list);
    EXPECT_TRUE(list.items.empty());
    text->SetText("Lime");
    // A font that cannot be loaded must leave the label undrawn, not fail.
    text->SetFontPath("Fonts/NoSuchFont");
    text->Draw(list);
    EXPECT_TRUE(list.items.empty());
}

TEST_F(TextTest, WrappingAndBestFitKeepTheTextInsideTheRectangle) {
    text->SetText("Strawberry Banana Watermelon Lemonade");
    element->SetSize({300, 400});
    text->SetWrap(true);
    EXPECT_LE(text->RenderedSize().x, 300);
    // More than twice the font size in height shows that the text was broken into several lines.
    EXPECT_GT(text->RenderedSize().y, 40 * 2);

    element->SetSize({300, 90});
    // Best fit may shrink the font from 40 down to 8, but no further.
    text->SetBestFit(true, 8);
    const int fitted = text->RenderedFontSize();
    EXPECT_LT(fitted, 40);
    EXPECT_GE(fitted, 8);
    EXPECT_LE(text->RenderedSize().x, 300);
    EXPECT_LE(text->RenderedSize().y, 90);
    // The largest that fits: one size up no longer does.
    FontPtr font = Font::Load(TestFontPath());
    // Measured with the label's own width limit and wrapping, so the result is comparable with
    // what the label chose.
    const Vec2 bigger = font->Measure(text->GetText(), fitted + 1, 300, true);
    EXPECT_TRUE(bigger.x > 300 || bigger.y > 90);

    // Nothing fits a tiny box: the smallest size allowed is used.
    element->SetSize({20, 5});
    EXPECT_EQ(text->RenderedFontSize(), 8);
    // A text that fits keeps its size.
    element->SetSize({2000, 400});
    // Best fit only shrinks: a roomy rectangle does not push the size above the 40 that was set.
    EXPECT_EQ(text->RenderedFontSize(), 40);
}

TEST_F(TextTest, EllipsisCutsATooLongLineAtAWholeCharacterAndKeepsTheText) {
    element->SetSize({300, 60});
    text->SetEllipsis(true);
    EXPECT_EQ(text->ShownText(), "Blue Raspberry") << "fits: shown whole";
    // The ellipsis takes three bytes in UTF-8, and the size arithmetic below counts bytes, not
    // characters.
    const std::string mark = "\xE2\x80\xA6";
    const struct { const char* name; std::string text; } cases[] = {
        {"long", "Strawberry Banana Watermelon Lemonade"},
        {"accents", "Cr\xC3\xA8me br\xC3\xBBl\xC3\xA9\x65 \xC3\xA0 la fraise des bois"},
        {"emoji, not in the font", "\xF0\x9F\x8D\x93\xF0\x9F\x8D\x93\xF0\x9F\x8D\x93\xF0\x9F\x8D\x93 Berry Blast Supreme"},
        {"broken bytes", "Ice\xFF\xC3 \x80 Ice Ice Ice Ice Ice Ice Ice Ice"},
    };
    for (const auto& c : cases) {
        text->SetText(c.text);
        const std::string shown = text->ShownText();
        // Cutting affects only what is shown; the stored string stays complete, so a wider label
        // can show it again.
        EXPECT_EQ(text->GetText(), c.text) << c.name;
        ASSERT_GE(shown.size(), mark.size()) << c.name;
        EXPECT_EQ(shown.substr(shown.size() - mark.size()), mark) << c.name;
        const std::string kept = shown.substr(0, shown.size() - mark.size());
        // Searching at position 0 alone makes this a starts-with test: what is kept must be the
        // source's own bytes, broken ones included.
        EXPECT_EQ(c.text.rfind(kept, 0), 0u) << c.name;
        // The cut never leaves the start of a multi-byte character behind.
        if (!kept.empty()) {
            // Bytes from 0xC0 up begin a multi-byte character, so a cut after "Cr\xC3" would be
            // caught here. 0xFF is let through because it never occurs in valid UTF-8 and stands
            // alone in the broken case.
            const auto last = static_cast<unsigned char>(kept.back());
            EXPECT_FALSE(last >= 0xC0 && last != 0xFF) << c.name;
        }
        EXPECT_LE(text->RenderedSize().x, 300) << c.name;
    }
    // Best fit shrinks first; the cut comes only when the smallest size is still too wide.
    text->SetText("Strawberry Banana Watermelon");
    text->SetBestFit(true, 30);
    EXPECT_EQ(text->RenderedFontSize(), 30);
    EXPECT_NE(text->ShownText(), text->GetText());
    element->SetSize({800, 60});
    // At 800 wide the text fits at an allowed size, so the cut disappears without the text being
    // set again.
    EXPECT_EQ(text->ShownText(), text->GetText());
}

}  // namespace

// A larger screen must give sharper glyphs, not a larger label. At scale 2 the texture has about
// twice the pixel height, while the rendered size and font size, both in canvas units, stay put.
// The tolerances leave room for rounding to whole pixels.
TEST(TextOnCanvas, RendersAtTheCanvasScaleAndDrawsAtItsOwnSize) {
    EngineFixture fx;
    Element* root = fx.Eng().World().CreateChild("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    auto* text = root->CreateChild("Label")->AddComponent<Text>();
    text->SetFontPath(TestFontPath());
    text->SetFontSize(40);
    text->SetText("Cherry");
    canvas->FitToScreen(1536, 2048);
    const Vec2 unit = text->RenderedSize();
    const int unitPixels = text->RenderedTexture()->Height();

    canvas->FitToScreen(3072, 4096);  // twice the reference: two pixels a canvas unit
    EXPECT_NEAR(text->RenderedTexture()->Height(), 2 * unitPixels, 3);
    EXPECT_NEAR(text->RenderedSize().y, unit.y, 2);
    EXPECT_EQ(text->RenderedFontSize(), 40);
}
