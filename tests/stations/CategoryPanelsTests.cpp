/*
 * Drives a station with sliding cup, lid and flavour panels and checks where the panels come to
 * rest, what their toggles show and how many button sounds are played. The fixture writes the
 * definition files, registers and loads the station, lets it settle and clears the sound log, so a
 * test starts with closed panels and a count of zero. Tests then tap or press the back key, step
 * the clock past the half-second slide and read the panel's height. The log is cleared again where
 * opening sounds would spoil the count.
 */
#include <gtest/gtest.h>

#include "CatalogFixture.h"

using namespace kivo;

namespace {

// The two-list station on a tablet (2048 pixels high), with a cup and a lid to choose from.
struct Panels : ::testing::Test {
    // The order matters: the lists are filled from the definition files, so these come before the
    // game, and the scene must be registered before it can be loaded by name.
    Panels() {
        assets.Write("Definitions/CupDefinitions.json", R"([{"name":"BlueCup"},{"name":"PinkCup"}])");
        assets.Write("Definitions/LidDefinitions.json", R"([{"name":"DomeLid"}])");
        GameHarness::Options options;
        options.assetsRoot = assets.Root();
        game = std::make_unique<GameHarness>(options);
        game->Eng().Scenes().Register("Station", BuildTwoListStation);
        game->Load("Station");
        game->Step();
        game->Settle();
        station = game->Find("Station")->GetComponent<TwoListStation>();
        game->Audio().ClearLog();
    }
    float Y(const char* panel) { return game->Find(std::string("Canvas/") + panel)->LocalPosition().y; }

    FixtureAssets assets;
    std::unique_ptr<GameHarness> game;
    TwoListStation* station = nullptr;
    // Heights in the canvas: the lift is 4096, so the closed cup panel rests at 430 + 4096 = 4526
    // and the closed lid panel at -450 + 4096 = 3646.
    static constexpr float cupOpen = 430, lidOpen = -450, lift = 2 * 2048;
};

TEST_F(Panels, StartHiddenTwiceTheScreenHeightUpAndSlideOpenInHalfASecond) {
    EXPECT_FLOAT_EQ(Y("CupPanel"), cupOpen + lift);
    EXPECT_EQ(station->origCupScrollViewPos, (engine::Vec3{0, cupOpen + lift, 0}));
    EXPECT_EQ(station->origLidScrollViewPos, (engine::Vec3{0, lidOpen + lift, 0}));
    EXPECT_EQ(game->Find("Canvas/CupPanel/Viewport/Content")->ChildCount(), 2u);

    game->Tap("Canvas/CupToggle");
    EXPECT_EQ(ButtonSounds(*game), 1u);
    game->StepSeconds(0.25f);
    // Halfway through, the panel must lie between 1430 and 3526, well away from both ends. A panel
    // that jumped instead of sliding would fail here.
    EXPECT_GT(Y("CupPanel"), cupOpen + 1000);
    EXPECT_LT(Y("CupPanel"), cupOpen + lift - 1000);
    // Makes 0.55 seconds since the tap, just past the end of the slide.
    game->StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Y("CupPanel"), cupOpen);
    EXPECT_FLOAT_EQ(Y("LidPanel"), lidOpen + lift) << "a toggle moves only its own panel";
}

TEST_F(Panels, OnAndOffAgainWithinHalfASecondEndsHidden) {
    game->Tap("Canvas/CupToggle");
    // The second tap catches the panel in mid-slide. It must still end at the recorded closed
    // height, not at a height reckoned from where it was caught.
    game->StepSeconds(0.2f);
    game->Tap("Canvas/CupToggle");
    EXPECT_FALSE(station->cupCategoryToggle->IsOn());
    game->StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Y("CupPanel"), cupOpen + lift);
    EXPECT_EQ(ButtonSounds(*game), 2u);
}

TEST_F(Panels, AChoiceClosesEveryOpenListWithOneSoundEach) {
    game->Tap("Canvas/CupToggle");
    game->Tap("Canvas/LidToggle");
    game->StepSeconds(0.6f);
    game->Audio().ClearLog();

    // Choosing a lid closes the cup list as well, hence two sounds, one for each list that closes.
    game->Tap("Canvas/LidPanel/Viewport/Content/DomeLid");
    EXPECT_EQ(station->chosen, (std::vector<std::string>{"DomeLid"}));
    EXPECT_FALSE(station->cupCategoryToggle->IsOn());
    EXPECT_FALSE(station->lidCategoryToggle->IsOn());
    EXPECT_EQ(ButtonSounds(*game), 2u);
    game->StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Y("CupPanel"), cupOpen + lift);
    EXPECT_FLOAT_EQ(Y("LidPanel"), lidOpen + lift);

    // With nothing open a choice closes nothing and makes no sound of the panels.
    game->Audio().ClearLog();
    // Opened by code instead of a tap. The log is cleared after the slide, so what is counted
    // below comes from the choice alone.
    station->cupCategoryToggle->SetIsOn(true);
    game->StepSeconds(0.6f);
    game->Audio().ClearLog();
    game->Tap("Canvas/CupPanel/Viewport/Content/PinkCup");
    EXPECT_EQ(station->chosen.back(), "PinkCup");
    EXPECT_EQ(ButtonSounds(*game), 1u) << "only the one open list";
}

// The back key closes every open list and turns its toggle off, so the toggle shows the list's
// state and one tap opens it again; with nothing open the key leaves the station.
TEST_F(Panels, BackKeyClosesOpenListsAndTurnsTheirTogglesOff) {
    game->Tap("Canvas/CupToggle");
    game->Tap("Canvas/LidToggle");
    game->StepSeconds(0.6f);
    game->Audio().ClearLog();

    game->Back();
    game->StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Y("CupPanel"), cupOpen + lift);
    EXPECT_FLOAT_EQ(Y("LidPanel"), lidOpen + lift);
    EXPECT_FALSE(station->cupCategoryToggle->IsOn());
    EXPECT_FALSE(station->lidCategoryToggle->IsOn());
    EXPECT_EQ(ButtonSounds(*game), 2u) << "one for each list that was open";
    EXPECT_EQ(station->backReachedStation, 0) << "the open lists took the key";

    game->Tap("Canvas/CupToggle");
    game->StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Y("CupPanel"), cupOpen) << "one tap opens the list again";
    // This tap closes the list by its toggle, and the back key follows while the panel is still
    // sliding. A list on its way out no longer holds the key, so the station gets it.
    game->Tap("Canvas/CupToggle");
    game->Back();
    EXPECT_EQ(station->backReachedStation, 1);
}

TEST_F(Panels, TheFlavourPanelDropsBy1300AndBackOnEachClick) {
    // Read from the scene rather than written as a number, so the test holds wherever the panel is
    // placed.
    const float start = Y("FlavorPanel");
    EXPECT_EQ(station->origFlavorScrollViewPos.y, start) << "recorded where the scene put it";
    // Called directly rather than through a tap. The wait after each call lets one slide end
    // before the next begins, so the heights are exact.
    station->FlavorClick();
    EXPECT_TRUE(station->isFlavorScrollVisible);
    game->StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Y("FlavorPanel"), start - 1300);
    station->FlavorClick();
    game->StepSeconds(0.6f);
    EXPECT_FALSE(station->isFlavorScrollVisible);
    EXPECT_FLOAT_EQ(Y("FlavorPanel"), start);
    EXPECT_EQ(ButtonSounds(*game), 2u);
}

}  // namespace
