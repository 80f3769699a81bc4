#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

#include "GameHarness.h"
#include "ShapedGame.h"
#include "ScreenGeometry.h"
#include "minigames/CleaningMinigameController.h"

using namespace kivo;

namespace {

const std::string top = "Canvas/SafeArea/TopBar/";
const std::string bottom = "Canvas/SafeArea/BottomBar/";

std::string FullFilling() {
    std::string json = "[";
    for (int i = 0; i < 20; ++i) json += std::string(i ? "," : "") + "\"[1,0,0,1]\"";
    return json + "]";
}

void WholeDrink() {
    KivoRoot::lastCupName = "OceanCup";
    KivoRoot::lastLidName = "CherryLid";
    KivoRoot::lastFillingJson = FullFilling();
    KivoRoot::lastStrawName = "StrawCherry";
    KivoRoot::lastLogoName = "LogoHeart";
    KivoRoot::lastDecalNameJson = R"(["DecalStar"])";
    KivoRoot::lastDecalPosJson = R"(["[0,60,0]"])";
    KivoRoot::lastDecalRotJson = R"(["[0,0,0]"])";
    KivoRoot::lastDecalScaleJson = R"(["[1.5,1.5,1]"])";
    KivoRoot::lastPaintCupTex = std::make_shared<engine::Texture>(4, 4);
    KivoRoot::lastPaintLidTex = std::make_shared<engine::Texture>(4, 4);
}

// Everything the drink memory holds, to compare.
auto Memory() {
    return std::make_tuple(KivoRoot::lastCupName, KivoRoot::lastLidName, KivoRoot::lastFillingJson,
                           KivoRoot::lastStrawName, KivoRoot::lastLogoName, KivoRoot::lastDecalNameJson,
                           KivoRoot::lastDecalPosJson, KivoRoot::lastPaintCupTex != nullptr, KivoRoot::lastPaintLidTex != nullptr);
}

struct Control {
    const char* scene;
    std::string path;
    const char* leadsTo;
    // Brings the scene to where the control shows, from a whole drink.
    std::function<void(GameHarness&)> prepare = [](GameHarness&) {};
};

void Arrive(GameHarness& game, const Control& c) {
    KivoRoot::ResetDrinkMemory();
    WholeDrink();
    if (std::string(c.scene) == "MainMenu" || std::string(c.scene) == "CupLidSelect") {
        // A drink begins with the cup and lid alone.
        const auto cup = KivoRoot::lastCupName, lid = KivoRoot::lastLidName;
        KivoRoot::ResetDrinkMemory();
        if (std::string(c.scene) == "CupLidSelect") KivoRoot::lastCupName = cup, KivoRoot::lastLidName = lid;
    }
    // The flavour station is always reached with an empty cup.
    if (std::string(c.scene) == "FlavorFill") KivoRoot::lastFillingJson = "[]";
    game.Load(c.scene);
    game.Step();
    c.prepare(game);
    game.Settle();
}

}  // namespace

// A child's impatient double tap on any control that leads elsewhere: the second tap, however soon
// it comes within a slow double tap, neither runs on into the scene after nor clears anything there.
TEST(NavigationTaps, ADoubleTapOnAnyControlGoesOneSceneOnAndClearsNothingMore) {
    const Control controls[] = {
        {"MainMenu", "Canvas/Play/PlayButton", "CupLidSelect"},
        {"CupLidSelect", bottom + "NextButton", "FlavorFill"},
        {"CupLidSelect", top + "PreviousButton", "MainMenu"},
        {"FlavorFill", bottom + "NextButton", "CleaningMinigame",
         [](GameHarness& game) {
             game.Tap(top + "FlavorButton");
             game.StepSeconds(0.7f);
             game.Tap(top + "FlavorPanel/Viewport/Content/Cherry");
             game.StepSeconds(0.7f);
             const engine::Vec2 handle = game.Input().ScreenPointOf("Canvas/Machine/Handle");
             game.Input().PressAt(handle);
             game.Input().MoveTo(handle + engine::Vec2{0, -11});
             game.Input().MoveTo(handle + engine::Vec2{0, -91}, 4);
             game.StepSeconds(12);
             game.Input().Release();
         }},
        {"FlavorFill", bottom + "PreviousButton", "CupLidSelect"},
        {"CleaningMinigame", top + "NextButton", "Decorate",
         [](GameHarness& game) {
             auto* ctrl = game.Find("CleaningMinigame")->GetComponent<CleaningMinigameController>();
             for (const auto& splash : ctrl->dirtRootTrans->Children()) game.Eng().Destroy(splash.get());
             game.Step(2);
         }},
        {"CleaningMinigame", top + "PreviousButton", "FlavorFill"},
        {"Decorate", top + "NextButton", "Drink"},
        {"Decorate", bottom + "PreviousButton", "FlavorFill"},
        {"Drink", top + "PreviousButton", "Decorate"},
        {"Drink", bottom + "RestartButton", "MainMenu"},
        {"Drink", bottom + "ChillingButton", "ChillingMinigame"},
        {"ChillingMinigame", top + "PreviousButton", "Drink"},
        {"ChillingScores", top + "PreviousButton", "ChillingMinigame",
         [](GameHarness& game) {
             // The board opens at the end of a chilling game.
             game.Load("ChillingMinigame");
             game.Step();
             SceneController::currentSceneCtrl()->SwitchScene("ChillingScores");
             game.Step();
         }},
    };
    GameHarness game;
    for (const Control& c : controls) {
        SCOPED_TRACE(std::string(c.scene) + " " + c.path);
        // What one tap does.
        Arrive(game, c);
        const engine::Vec2 at = game.Input().ScreenPointOf(c.path);
        game.Input().TapAt(at);
        game.StepSeconds(1.5f);
        EXPECT_EQ(game.Scene(), c.leadsTo) << "one tap";
        const auto once = Memory();

        for (int ms : {100, 250, 400, 550, 700}) {
            SCOPED_TRACE(std::to_string(ms) + " ms apart");
            Arrive(game, c);
            game.Input().TapAt(at);  // a press and a release, a frame each
            game.Step(ms * 60 / 1000 - 2);
            game.Input().TapAt(at);
            game.StepSeconds(1.5f);
            EXPECT_EQ(game.Scene(), c.leadsTo);
            EXPECT_TRUE(Memory() == once) << "the second tap cleared something";
        }
    }
}

// The back key pressed twice in a row goes back one scene, not through the scene before's Previous.
TEST(NavigationTaps, ADoubleBackGoesBackOneScene) {
    const struct { const char* scene; const char* back; } ways[] = {
        {"Drink", "Decorate"}, {"Decorate", "FlavorFill"}, {"ChillingMinigame", "Drink"}, {"FlavorFill", "CupLidSelect"}};
    GameHarness game;
    for (const auto& way : ways) {
        for (int ms : {100, 400, 700}) {
            SCOPED_TRACE(std::string(way.scene) + ", " + std::to_string(ms) + " ms apart");
            KivoRoot::ResetDrinkMemory();
            WholeDrink();
            game.Load(way.scene);
            game.Step();
            game.Settle();
            game.Back();
            const auto once = Memory();
            game.Step(ms * 60 / 1000 - 1);
            game.Back();
            game.StepSeconds(1);
            EXPECT_EQ(game.Scene(), way.back);
            EXPECT_TRUE(Memory() == once) << "the second press cleared something";
        }
    }
}

// However slow the double tap, it cannot throw work away: on every screen shape, no control that
// does (Restart, a Previous that empties the drink, Delete, Undo) stands where the control that led
// to its scene was.
TEST(NavigationTaps, NoControlThatThrowsWorkAwayStandsWhereTheWayInWas) {
    const struct {
        const char* from;
        std::string control;
        const char* to;
        std::vector<std::string> throwsAway;
    } ways[] = {
        {"FlavorFill", bottom + "PreviousButton", "CupLidSelect", {top + "PreviousButton", top + "UndoButton"}},
        {"FlavorFill", bottom + "NextButton", "CleaningMinigame", {top + "PreviousButton"}},
        {"CleaningMinigame", top + "NextButton", "Decorate",
         {bottom + "PreviousButton", bottom + "DeleteButton", bottom + "UndoButton"}},
        {"Drink", top + "PreviousButton", "Decorate",
         {bottom + "PreviousButton", bottom + "DeleteButton", bottom + "UndoButton"}},
        {"Decorate", top + "NextButton", "Drink", {bottom + "RestartButton"}},
        {"ChillingMinigame", top + "PreviousButton", "Drink", {bottom + "RestartButton"}},
    };
    for (const auto& shape : ShapedGame::Devices({{"tablet", 540, 720}})) {
        ShapedGame game(shape);
        for (const auto& way : ways) {
            SCOPED_TRACE(shape.Name() + " " + way.from + " " + way.control);
            game.Load(way.from);
            game.Step();
            const engine::Rect wayIn = screen::RectOf(game, way.control);
            game.Load(way.to);
            game.Step();
            for (const std::string& path : way.throwsAway)
                EXPECT_FALSE(screen::Overlap(wayIn, screen::RectOf(game, path))) << path;
        }
    }
}
