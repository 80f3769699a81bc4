/*
 * Checks painting on the cup and lid pixel by pixel: where a dab lands, what it overwrites, which
 * area it marks for upload, and how paint is saved and undone. The fixture builds a bare canvas
 * with one drink, and a dab is a press, a call to Paint and a release. Paint takes no position and
 * works from the pointer. Each part has a texture of its own, so one dab may change both, one or
 * neither.
 */
#include <gtest/gtest.h>

#include "GameHarness.h"
#include "drink/PaintHistory.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextureImage.h"
#include "scenes/UiKit.h"

using namespace kivo;

namespace {

// Half opaque on purpose: if paint were blended with paint, the alpha would rise and the tests
// would see it.
const engine::Color red{1, 0, 0, 0.5f};
const engine::Color blue{0, 0, 1, 0.5f};

// A drink alone on a tablet canvas at scale 1: the cup's local origin is screen (768, 1024), one
// local unit a pixel, so every point below is exact.
struct PaintFixture : ::testing::Test {
    PaintFixture() {
        game.Eng().Scenes().Register("Blank", [] {
            std::vector<std::unique_ptr<engine::Element>> roots;
            roots.push_back(ui::MakeCanvasRoot("Canvas"));
            return roots;
        });
        game.Load("Blank");
        game.Step();
        drink = Instantiate();
        drink->SetCup("CherryCup");
        drink->SetLid("CherryLid");
    }
    // Adds one more drink to the same canvas and leaves the earlier ones there, so their textures
    // can be compared.
    KivoRoot* Instantiate() {
        engine::Element* e = game.Eng().Instantiate(SceneController::kivoRootPrefabPath, game.Find("Canvas"));
        return e->GetComponent<KivoRoot>();
    }
    // Asks the image every time, so it follows the drink if its paint texture is exchanged.
    engine::Texture& Cup() { return *drink->paintCupImage->GetTexture(); }
    engine::Texture& Lid() { return *drink->paintLidImage->GetTexture(); }
    // The pointer at a point in the cup's local space.
    void DabAtCup(engine::Vec2 local, const engine::TexturePtr& brush, engine::Color c) {
        // The press has to come before Paint, which finds its spot from the pointer.
        game.Input().PressAt({768 + local.x, 1024 + local.y});
        drink->Paint(brush, c);
        game.Input().Release();
    }
    // Pixels of the texture whose alpha is not zero.
    static std::vector<std::pair<int, int>> Painted(const engine::Texture& t) {
        // Goes row by row from the bottom, left to right. Expected lists must use the same order,
        // since whole vectors are compared.
        std::vector<std::pair<int, int>> out;
        for (int y = 0; y < t.Height(); ++y)
            for (int x = 0; x < t.Width(); ++x)
                if (t.GetPixel(x, y).a > 0) out.push_back({x, y});
        return out;
    }
    static engine::TexturePtr Solid(int w, int h) { return std::make_shared<engine::Texture>(w, h, engine::Color::White()); }

    GameHarness game;
    KivoRoot* drink = nullptr;
};

}  // namespace

TEST_F(PaintFixture, DabLandsCentredWithHalvesToEvenAndHalfOpenEdgesAndIsClippedAtTheRim) {
    // The cup texture is 320 x 587: its centre pixel is (160, 293). A 3 x 3 brush covers the pixel
    // under the pointer and one on each side; cut at the texture's edge.
    const struct {
        // The offset from the centre is rounded first, halves to even, and then added to pixel
        // (160, 293). So {1.5, 2.5} becomes (2, 2), and the brush covers 161 to 163 and 294 to
        // 296. At the bottom edge -293.5 becomes -294, one row below the texture, and only the
        // brush's top row paints.
        const char* where;
        engine::Vec2 local;
        int x0, x1, y0, y1;  // painted pixels, inclusive; x0 > x1 for none
    } cases[] = {
        {"centre", {0, 0}, 159, 161, 292, 294},
        {"half rounds down to even", {0.5f, -0.5f}, 159, 161, 292, 294},
        {"half rounds up to even", {1.5f, 2.5f}, 161, 163, 294, 296},
        {"right edge is outside", {160, 0}, 1, 0, 0, 0},
        {"just inside the right edge, clipped", {159.5f, 0}, 319, 319, 292, 294},
        {"left edge is inside, clipped", {-160, 0}, 0, 1, 292, 294},
        {"bottom edge is inside, clipped", {0, -293.5f}, 159, 161, 0, 0},
        {"top edge is outside", {0, 293.5f}, 1, 0, 0, 0},
    };
    for (auto c : cases) {
        // Wipes the last case's dab, so each case is judged alone.
        Cup().Fill(engine::Color::Clear());
        DabAtCup(c.local, Solid(3, 3), red);
        std::vector<std::pair<int, int>> expected;
        for (int y = c.y0; y <= c.y1 && c.x0 <= c.x1; ++y)
            for (int x = c.x0; x <= c.x1; ++x) expected.push_back({x, y});
        EXPECT_EQ(Painted(Cup()), expected) << c.where;
    }
}

TEST_F(PaintFixture, OnlyBrushPixelsAboveOneTenthPaintAndTheyReplaceWithoutBlending) {
    // Three pixels in a row, so they fall on cup pixels 159, 160 and 161.
    auto brush = std::make_shared<engine::Texture>(3, 1, engine::Color::Clear());
    brush->SetPixel(0, 0, engine::Color(1, 1, 1, 0.1f));
    brush->SetPixel(1, 0, engine::Color(1, 1, 1, 0.11f));
    brush->SetPixel(2, 0, engine::Color::White());
    DabAtCup({0, 0}, brush, red);
    DabAtCup({0, 0}, brush, blue);
    EXPECT_EQ(Cup().GetPixel(159, 293), engine::Color::Clear()) << "alpha exactly 0.1 does not paint";
    // Brush alphas of 0.11 and 1 leave the same paint: the brush decides whether a pixel is
    // painted, not how strongly.
    EXPECT_EQ(Cup().GetPixel(160, 293), Cup().GetPixel(161, 293));
    const engine::Color c = Cup().GetPixel(161, 293);
    EXPECT_EQ(c.b, 1);
    EXPECT_EQ(c.r, 0) << "the second colour replaces the first";
    // Blending would give 0.75. The tolerance allows for storage in bytes, where 0.5 lands on 127
    // or 128 of 255.
    EXPECT_NEAR(c.a, 0.5f, 0.003f) << "painting over paint does not make it more opaque";
}

TEST_F(PaintFixture, ErasingClearsPaintAndLeavesBarePixelsClear) {
    DabAtCup({0, 0}, Solid(5, 5), red);
    // The first dab covers columns 158 to 162 and this one 160 to 164. That leaves columns 158 and
    // 159, five pixels high, which makes ten.
    DabAtCup({2, 0}, Solid(5, 5), engine::Color::Clear());
    EXPECT_EQ(Painted(Cup()).size(), 10u) << "the two left columns of paint stay";
    EXPECT_EQ(Cup().GetPixel(162, 293), engine::Color::Clear());
    EXPECT_EQ(Cup().GetPixel(164, 293), engine::Color::Clear()) << "erased where nothing was painted";
}

TEST_F(PaintFixture, WherePartsOverlapBothArePaintedAndOutsideNothingChanges) {
    // The lid stands 330 above the cup: cup y 280 is lid y -50.
    DabAtCup({0, 280}, Solid(1, 1), red);
    EXPECT_EQ(Painted(Cup()), (std::vector<std::pair<int, int>>{{160, 573}}));
    // The lid's centre pixel is (170, 82), so lid y -50 falls on row 32, just as cup y 280 falls
    // on 293 + 280 = 573.
    EXPECT_EQ(Painted(Lid()), (std::vector<std::pair<int, int>>{{170, 32}}));

    // A miss must not even raise the version, or an unchanged texture would count as changed.
    const uint64_t cupVersion = Cup().Version(), lidVersion = Lid().Version();
    DabAtCup({300, 0}, Solid(9, 9), red);
    EXPECT_EQ(Cup().Version(), cupVersion);
    EXPECT_EQ(Lid().Version(), lidVersion);
}

TEST_F(PaintFixture, OnlyTheDabsRectangleIsLeftForUpload) {
    // Forgets earlier changes, so the area read below comes from this dab alone.
    Cup().ClearDirty();
    // The centre falls on column 2 and the brush is 8 wide, so it reaches from -2 to 5 and keeps
    // columns 0 to 5. In height it covers rows 300 to 305.
    DabAtCup({-158, 10}, Solid(8, 6), red);
    const engine::Texture::Area dirty = Cup().Dirty();
    EXPECT_EQ(dirty.x, 0);
    EXPECT_EQ(dirty.w, 6) << "cut at the left edge";
    EXPECT_EQ(dirty.y, 300);
    EXPECT_EQ(dirty.h, 6);
}

TEST_F(PaintFixture, SavedPaintIsTheVeryTextureOfTheNextDrinkAndForgettingItStartsUnpainted) {
    // Holding the pointer keeps this texture alive, so a later one cannot turn up at the same
    // address and pass for it.
    const engine::TexturePtr firstCup = drink->paintCupImage->GetTexture();
    KivoRoot* other = Instantiate();
    EXPECT_NE(other->paintCupImage->GetTexture(), firstCup) << "each unsaved drink paints on a copy of its own";

    DabAtCup({0, 0}, Solid(4, 4), red);
    drink->SavePaintTextures();
    KivoRoot* next = Instantiate();
    // Saving hands over the texture itself and no copy, so paint added by the next drink also
    // shows on this one.
    EXPECT_EQ(next->paintCupImage->GetTexture(), firstCup);
    EXPECT_EQ(next->paintLidImage->GetTexture(), drink->paintLidImage->GetTexture());

    // Called on another drink than the one that saved, because the saved textures are shared by
    // all drinks.
    next->ResetLastPaintTextures();
    KivoRoot* fresh = Instantiate();
    EXPECT_NE(fresh->paintCupImage->GetTexture(), firstCup);
    EXPECT_TRUE(Painted(*fresh->paintCupImage->GetTexture()).empty());
    EXPECT_EQ(fresh->paintCupImage->GetTexture()->Width(), 320);
}

TEST_F(PaintFixture, HistoryTakesBackAStrokeOverBothPartsAndKeepsOnlyItsRectangle) {
    PaintHistory history;
    drink->paintHistory = &history;
    DabAtCup({0, 0}, Solid(4, 4), blue);
    // Full copies taken after the blue dab, so the first undo must bring back blue and not a bare
    // cup.
    const std::vector<engine::Color> cupBefore = Cup().GetPixels();
    const std::vector<engine::Color> lidBefore = Lid().GetPixels();

    history.BeginStroke();
    // The dabs reach from column 138 to 181, 44 wide. The sixth dab, up at row 573, stretches the
    // cup's rectangle from row 291 to 574, 284 high.
    for (float x : {-20.0f, -10.0f, 0.0f, 10.0f, 20.0f}) DabAtCup({x, 0}, Solid(4, 4), red);
    DabAtCup({0, 280}, Solid(4, 4), red);
    history.EndStroke();
    // The cup keeps the 44 x 284 rectangle round its six dabs, the lid its one dab; the dab before
    // the stroke made a stroke of its own.
    EXPECT_EQ(history.BytesHeld(), (44u * 284u + 4u * 4u) * 4u + 4u * 4u * 4u);
    // The six dabs between BeginStroke and EndStroke count as one stroke; the blue dab made
    // outside is the other.
    EXPECT_EQ(history.StrokeCount(), 2u);

    // One undo restores cup and lid together, since the stroke touched both.
    ASSERT_TRUE(history.Undo());
    EXPECT_EQ(Cup().GetPixels(), cupBefore);
    EXPECT_EQ(Lid().GetPixels(), lidBefore);
    ASSERT_TRUE(history.Undo());
    EXPECT_TRUE(Painted(Cup()).empty());
    // With both strokes taken back, there is nothing left and the call reports it.
    EXPECT_FALSE(history.Undo());
}
