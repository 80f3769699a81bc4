#include <gtest/gtest.h>

#include "GameHarness.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/PopupController.h"

using namespace kivo;

namespace {
// A popup that opens the information popup once it has closed.
class ChainingPopup : public PopupController {
public:
    ChainingPopup() { chainPopupOnClose = engine::Engine::Get().Templates().Find("Prefabs/InfoPopup"); }
};

std::unique_ptr<engine::Element> BuildChainingPopup() {
    auto root = std::make_unique<engine::Element>("Chaining");
    auto* popup = root->AddComponent<ChainingPopup>();
    popup->fadeImage = root->AddComponent<engine::Image>();
    popup->rootTrans = root->CreateChild("Panel");
    return root;
}

struct Popups : ::testing::Test {
    GameHarness game;
    void SetUp() override {
        game.Load("MainMenu");
        game.Step();
    }
    PopupController* Open(const char* button, const char* name) {
        game.Tap(std::string("Canvas/SafeArea/BottomBar/") + button);
        engine::Element* popup = game.Find(std::string("Canvas/") + name);
        return popup ? popup->GetComponent<PopupController>() : nullptr;
    }
};
}  // namespace

TEST_F(Popups, ShowAndHideTakeFourTenthsOfASecondEvenWithTimePaused) {
    game.Eng().Clock().timeScale = 0;
    PopupController* popup = Open("InfoButton", "InfoPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(PopupController::popupShown);
    EXPECT_EQ(popup->rootTrans->LocalScale().x, 0);
    game.StepSeconds(0.2f);
    EXPECT_NEAR(popup->rootTrans->LocalScale().x, 0.5f, 0.05f);
    EXPECT_NEAR(popup->fadeImage->GetColor().a, 0.3f, 0.03f);
    game.StepSeconds(0.25f);
    EXPECT_EQ(popup->rootTrans->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(popup->fadeImage->GetColor().a, 0.6f);

    // The close button sounds in its handler and again in Close: the held sound restarts.
    game.Audio().ClearLog();
    game.Tap("Canvas/InfoPopup/Panel/CloseButton");
    EXPECT_EQ(game.Audio().Log().size(), 2u);
    EXPECT_EQ(game.Audio().AliveCount(), 1u);
    game.StepSeconds(0.5f);
    EXPECT_EQ(game.Find("Canvas/InfoPopup"), nullptr);
    EXPECT_FALSE(PopupController::popupShown);
}

TEST_F(Popups, CloseDuringShowFinishesShowingFirst) {
    PopupController* popup = Open("MoreGamesButton", "MoreGamesPopup");
    popup->Close();  // the back key or a close button while the panel still grows
    game.StepSeconds(0.4f);
    EXPECT_EQ(popup->rootTrans->LocalScale().x, 1) << "finished appearing before hiding";
    game.StepSeconds(0.45f);
    EXPECT_EQ(game.Find("Canvas/MoreGamesPopup"), nullptr);
}

TEST_F(Popups, TwoOpenPopupsShareOneFlag) {
    Open("InfoButton", "InfoPopup");
    game.Tap("Canvas/SafeArea/BottomBar/InfoButton");  // the dim layer takes the tap: no second popup
    EXPECT_EQ(game.Find("Canvas")->GetComponentsInChildren<PopupController>().size(), 1u);
    SceneController* menu = SceneController::currentSceneCtrl();
    engine::Element* canvas = &menu->mainCanvas->Owner();
    auto* second = game.Eng().Instantiate("Prefabs/MoreGamesPopup", canvas)->GetComponent<PopupController>();
    game.StepSeconds(0.5f);
    second->Close();
    game.StepSeconds(0.5f);
    EXPECT_FALSE(PopupController::popupShown) << "a flag, not a count";
    EXPECT_NE(game.Find("Canvas/InfoPopup"), nullptr);
}

TEST_F(Popups, ChainedPopupOpensOnTheMainCanvasAfterTheFirstHasGone) {
    engine::Element* canvas = &SceneController::currentSceneCtrl()->mainCanvas->Owner();
    engine::Element* first = game.Eng().Instantiate(engine::ObjectTemplate("Test/Chaining", BuildChainingPopup), canvas);
    first->SetLocalPosition({100, 0, 0});
    game.StepSeconds(0.5f);
    first->GetComponent<PopupController>()->Close();
    game.StepSeconds(0.45f);
    EXPECT_EQ(game.Find("Canvas/Chaining"), nullptr);
    engine::Element* next = game.Find("Canvas/InfoPopup");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->LocalPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(PopupController::popupShown);
}

// In the frame after a popup opens its panel is still at scale 0: a quick tap on the far corner
// of the screen must not reach the panel's buttons.
TEST_F(Popups, TapFarFromAPopupJustAfterItOpensDoesNothing) {
    game.Tap("Canvas/SafeArea/BottomBar/InfoButton");
    ASSERT_NE(game.Find("Canvas/InfoPopup"), nullptr);
    auto& in = game.Eng().GetService<engine::Input>();
    in.Push(engine::PointerDown{0, {5, 5}});
    in.Push(engine::PointerUp{0, {5, 5}});
    game.StepSeconds(1);
    EXPECT_TRUE(game.Urls().opened.empty());
}

// The 0.4 s of hiding belong to the scene again: the tap right after a close (button or back key)
// lands on the menu.
TEST_F(Popups, AClosingPopupLetsTouchesThrough) {
    for (bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        Open("InfoButton", "InfoPopup");
        game.StepSeconds(0.5f);
        if (byBackKey) game.Back();
        else game.Tap("Canvas/InfoPopup/Panel/CloseButton");
        ASSERT_NE(game.Find("Canvas/InfoPopup"), nullptr) << "still hiding";
        game.Tap("Canvas/SafeArea/BottomBar/MoreGamesButton");
        EXPECT_NE(game.Find("Canvas/MoreGamesPopup"), nullptr);
        game.StepSeconds(0.5f);
        EXPECT_EQ(game.Find("Canvas/InfoPopup"), nullptr);
        game.Find("Canvas/MoreGamesPopup")->GetComponent<PopupController>()->Close();
        game.StepSeconds(0.5f);
    }
}

// A popup made under a hidden holder grows in once the holder is shown.
TEST_F(Popups, PopupMadeUnderAHiddenHolderGrowsWhenShown) {
    engine::Element* canvas = &SceneController::currentSceneCtrl()->mainCanvas->Owner();
    engine::Element* holder = canvas->CreateChild("Holder");
    holder->SetActive(false);
    engine::Element* e = game.Eng().Instantiate("Prefabs/InfoPopup", holder);
    holder->SetActive(true);
    game.StepSeconds(0.5f);
    auto* popup = e->GetComponent<PopupController>();
    EXPECT_TRUE(PopupController::popupShown);
    EXPECT_EQ(popup->rootTrans->LocalScale().x, 1);
}

