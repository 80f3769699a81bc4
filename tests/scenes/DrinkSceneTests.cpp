#include <gtest/gtest.h>

#include <limits>

#include "GameHarness.h"
#include "ShapedGame.h"
#include "ScreenGeometry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextureImage.h"

using namespace kivo;

namespace {

const std::string restart = "Canvas/SafeArea/BottomBar/RestartButton";

// The straws a player can choose, as the decorate station lists them.
std::vector<std::string> Straws() {
    GameHarness game;
    game.Load("Decorate");
    game.Step();
    std::vector<std::string> names;
    engine::Element* list = game.Find("Canvas/SafeArea/TopBar/StrawScrollView/Viewport/Content");
    EXPECT_NE(list, nullptr);
    if (list)
        for (const auto& entry : list->Children()) names.push_back(entry->Name());
    return names;
}

// The nearest a drawn pixel of the picture comes to the rectangle, in screen pixels.
float NearestPixel(const engine::TextureImage& image, const engine::Rect& target) {
    const engine::Texture& tex = *image.GetTexture();
    const std::vector<uint8_t>& rgba = tex.Data();
    const engine::Rect r = image.Owner().LocalRect();
    const uint8_t drawn = engine::Texture::ToByte(0.1f);
    float nearest = std::numeric_limits<float>::max();
    for (int y = 0; y < tex.Height(); y += 2)
        for (int x = 0; x < tex.Width(); x += 2) {
            if (rgba[(static_cast<size_t>(y) * tex.Width() + x) * 4 + 3] <= drawn) continue;
            const engine::Vec2 local{r.x + (x + 0.5f) * r.width / tex.Width(), r.y + (y + 0.5f) * r.height / tex.Height()};
            nearest = std::min(nearest, screen::Gap(image.Owner().TransformPoint(local), target));
        }
    return nearest;
}

}  // namespace

// Restart throws the whole drink away, and the straw is where a child's finger goes: on every screen
// shape (a landscape window shows the game at 3:4) every straw, and every place a sticker can be
// dragged to, keeps more than a fingertip away from it.
TEST(DrinkScene, RestartStaysAFingertipAwayFromTheDrink) {
    constexpr float fingertip = 100;  // reference units
    const std::vector<std::string> straws = Straws();
    ASSERT_FALSE(straws.empty());
    for (const auto& shape : ShapedGame::Devices({{"tablet", 540, 720}})) {
        for (const std::string& straw : straws) {
            SCOPED_TRACE(shape.Name() + " " + straw);
            ShapedGame game(shape);
            KivoRoot::lastCupName = "CherryCup";
            KivoRoot::lastLidName = "CherryLid";
            KivoRoot::lastStrawName = straw;
            game.Load("Drink");
            game.Step(2);
            const float unit = game.Find("Canvas")->GetComponent<engine::Canvas>()->ScaleFactor();
            const engine::Rect button = screen::RectOf(game, restart);
            KivoRoot& drink = *SceneController::currentSceneCtrl()->kivoRoot();
            ASSERT_TRUE(drink.strawImage->GetTexture());
            EXPECT_GT(NearestPixel(*drink.strawImage, button) / unit, fingertip);
            for (const engine::Element* part : {&drink.cupImage->Owner(), &drink.lidImage->Owner(), drink.decalRootTrans})
                EXPECT_GT(screen::Gap(screen::RectOf(*part), button) / unit, fingertip) << part->Name();
        }
    }
}

// The umbrella and the sun are scenery a child looks at: on every screen shape they show whole,
// inside the screen, and the sun keeps off the buttons.
TEST(DrinkScene, TheSceneryShowsWholeOnEveryShape) {
    for (const auto& shape : ShapedGame::Devices({{"tablet", 600, 1000}, {"tablet", 675, 900}})) {
        SCOPED_TRACE(shape.Name());
        ShapedGame game(shape);
        game.Load("Drink");
        game.Step(2);
        const engine::Rect screenRect{0, 0, float(shape.width), float(shape.height)};
        for (const char* prop : {"Canvas/Umbrella", "Canvas/Sky/Sun"}) {
            const engine::Rect r = screen::RectOf(game, prop);
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.XMax() <= screenRect.XMax() && r.YMax() <= screenRect.YMax())
                << prop << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
        }
        const engine::Rect sunRect = screen::RectOf(game, "Canvas/Sky/Sun");
        // The disc, not the glow that fades out round it.
        const engine::Rect disc{sunRect.Center().x - sunRect.width * 0.275f, sunRect.Center().y - sunRect.height * 0.275f,
                                sunRect.width * 0.55f, sunRect.height * 0.55f};
        for (const std::string& button : {restart, std::string("Canvas/SafeArea/TopBar/PreviousButton")})
            EXPECT_FALSE(screen::Overlap(disc, screen::RectOf(game, button))) << button;
    }
}
