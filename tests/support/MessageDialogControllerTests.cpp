/*
 * Checks the dialogs that the game draws itself in the scene, from the texts they show to the taps
 * they take and the action they run. The fixture puts a dialog service in the engine whose
 * presenter is MessageDialogController::Present, so a request made by the station ends up as
 * elements under the canvas. The tests then find those elements by path, tap them and step time
 * until the dialog has gone.
 */
#include <gtest/gtest.h>

#include "../stations/StationFixture.h"
#include "platform/services/GameDialogs.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/MessageDialogController.h"

using namespace kivo;

namespace {

constexpr const char* dialogPath = "Canvas/MessageDialog";

// The cup and lid station with the window's dialogs: drawn by the game over the scene.
struct InSceneDialog : ::testing::Test {
    // The station is built from the harness, so game has to stay declared before station. Both
    // exist by the time this body replaces the dialog service.
    InSceneDialog() {
        auto dialogs = std::make_shared<engine::GameDialogs>();
        dialogs->SetPresenter(MessageDialogController::Present);
        game.Eng().SetService<engine::Dialogs>(dialogs);
    }
    engine::Element* Dialog() { return game.Find(dialogPath); }
    // The label has to exist, since the lookup is used unchecked; tests make sure that the dialog
    // is there before they ask for its texts.
    std::string Label(const std::string& child) {
        return game.Find(std::string(dialogPath) + "/Panel/" + child)->GetComponent<engine::Text>()->GetText();
    }

    GameHarness game;
    CupLidStation station{game};
};

}  // namespace

TEST_F(InSceneDialog, OopsShowsItsTextsOverTheSceneAndTakesTheTapsMeantForIt) {
    station.OpenPopup();
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Label("Title"), "Oops");
    EXPECT_EQ(Label("Message"), "You must select a cup and lid first!");
    EXPECT_EQ(Label("Choice0/Label"), "Ok");
    // A button without a choice is still in the tree but inactive, so the test looks at its active
    // flag and not for a missing element.
    EXPECT_FALSE(game.Find(std::string(dialogPath) + "/Panel/Choice1")->ActiveSelf());
    EXPECT_TRUE(PopupController::popupShown);

    // A tap on the cup list's toggle while the dialog is open reaches the dialog, never the scene.
    game.Tap(std::string(CupLidStation::top) + "CupToggle");
    game.StepSeconds(0.6f);
    EXPECT_FALSE(station.Ctrl().cupCategoryToggle->IsOn());

    game.Tap(std::string(dialogPath) + "/Panel/Choice0");
    game.StepSeconds(0.6f);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_FALSE(PopupController::popupShown);
    game.Tap(std::string(CupLidStation::top) + "CupToggle");
    EXPECT_TRUE(station.Ctrl().cupCategoryToggle->IsOn()) << "the scene answers again once it is closed";
}

TEST_F(InSceneDialog, AChoiceRunsItsActionOnceAndClosingRunsNone) {
    struct Case {
        const char* tap;  // a choice, or the close button
        std::vector<int> chosen;
    };
    // The numbers are the indexes of the choices as passed to Present, counted from 0. The close
    // button reports no index at all.
    const Case cases[] = {{"Choice1", {1}}, {"Choice2", {2}}, {"CloseButton", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        std::vector<int> chosen;
        ASSERT_TRUE(MessageDialogController::Present("KIVO", "Review?", {"Rate now", "Never ask again", "Later"},
                                                     [&](int i) { chosen.push_back(i); }));
        game.StepSeconds(0.5f);
        game.Tap(std::string(dialogPath) + "/Panel/" + c.tap);
        // The second tap comes before any time has passed, while the dialog is still closing, and
        // must not add a second entry to chosen.
        game.Tap(std::string(dialogPath) + "/Panel/" + c.tap);
        game.StepSeconds(0.6f);
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(Dialog(), nullptr);
    }
}
