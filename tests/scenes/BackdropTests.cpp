#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "GameHarness.h"
#include "platform/data/Resources.h"
#include "platform/data/Texture.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/GameArea.h"

namespace {

float Difference(engine::Color a, engine::Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// The rows where column x changes from one row to the next.
std::vector<int> Edges(const engine::SdlRenderer& r, int x) {
    std::vector<int> rows;
    for (int y = 0; y + 1 < r.TargetHeight(); ++y)
        if (Difference(r.ReadPixel(x, y), r.ReadPixel(x, y + 1)) > 0.03f) rows.push_back(y);
    return rows;
}

// Edges of one column that the other does not have at the same row.
int Unmatched(const std::vector<int>& a, const std::vector<int>& b, std::string* where = nullptr) {
    int count = 0;
    for (int y : a)
        if (!std::binary_search(b.begin(), b.end(), y)) {
            if (where && count < 6) *where += ' ' + std::to_string(y);
            ++count;
        }
    return count;
}

// Where two pictures meet, their rasterisations may round an outline to rows one apart; more
// than that is a step or a kink.
// How much more the picture's shapes break between columns x - 1 and x than between the
// neighbouring columns on either side: a cut, a step or a kink where two pictures meet shows as
// outlines that end or move there. A straight edge down the seam (a stripe) breaks nothing.
int SeamBreaks(const engine::SdlRenderer& r, int x, std::string& where) {
    const std::vector<int> e0 = Edges(r, x - 2), e1 = Edges(r, x - 1), e2 = Edges(r, x), e3 = Edges(r, x + 1);
    const int across = Unmatched(e1, e2, &where) + Unmatched(e2, e1, &where);
    const int before = Unmatched(e0, e1) + Unmatched(e1, e0), after = Unmatched(e2, e3) + Unmatched(e3, e2);
    return across - std::max(before, after);
}

}  // namespace

// In a window wider than the game the backdrop runs on beside it: where the game's column meets
// the bars, every scene's pictures go on as one drawing, without a cut, a step or a kink.
TEST(Backdrop, RunsOnPastTheColumnWithoutASeam) {
    const char* const scenes[] = {"MainMenu", "CupLidSelect", "FlavorFill", "CleaningMinigame",
                                  "Decorate", "Drink",    "ChillingMinigame", "ChillingScores"};
    const struct { int width, height; } windows[] = {{1600, 686}, {1366, 768}, {1080, 608}, {1000, 650}};
    for (const auto& window : windows) {
        auto renderer = engine::SdlRenderer::Offscreen(window.width, window.height);
        ASSERT_TRUE(renderer);
        renderer->SetFitsGameArea(true);
        const engine::GameArea area = renderer->Area();
        ASSERT_GT(area.x, 2);
        for (const char* scene : scenes) {
            SCOPED_TRACE(std::string(scene) + " " + std::to_string(window.width) + "x" + std::to_string(window.height));
            GameHarness game;
            game.Device().SetScreenSize(area.width, area.height);
            kivo::KivoRoot::lastCupName = "CherryCup";
            game.Load(scene);
            game.Step(2);
            renderer->Render(game.Eng());
            for (int x : {area.x, area.x + area.width}) {
                std::string where;
                EXPECT_LE(SeamBreaks(*renderer, x, where), 2) << "at x " << x << ", rows" << where;
            }
        }
    }
}

// A backdrop and the picture that runs on beside it meet edge to edge: the background's right
// column goes on as the side picture's left one, and the side picture's right column leads into
// the background's left one, row for row (no shape cut off at a picture's edge).
TEST(Backdrop, EachBackgroundAndItsSidePictureMeetRowForRow) {
    const char* const folders[] = {"MainMenu", "Drink", "Chilling", "Scores"};
    GameHarness game;
    for (const char* folder : folders) {
        SCOPED_TRACE(folder);
        const std::string base = std::string("Textures/") + folder + "/Background";
        engine::TexturePtr main = game.Eng().Res().LoadTexture(base);
        engine::TexturePtr side = game.Eng().Res().LoadTexture(base + "Side");
        ASSERT_TRUE(main && side);
        ASSERT_EQ(main->Height(), side->Height());
        auto at = [](const engine::Texture& t, int x, int y) {
            const uint8_t* p = &t.Data()[(static_cast<size_t>(y) * t.Width() + x) * 4];
            return engine::Color{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
        };
        int right = 0, left = 0;
        for (int y = 0; y < main->Height(); ++y) {
            right += Difference(at(*main, main->Width() - 1, y), at(*side, 0, y)) > 0.1f;
            left += Difference(at(*side, side->Width() - 1, y), at(*main, 0, y)) > 0.1f;
        }
        EXPECT_LE(right, 4) << right << " rows that break at the background's right edge";
        EXPECT_LE(left, 4) << left << " rows that break at its left edge";
    }
}
