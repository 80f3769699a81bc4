/*
 * Plays the timed drinking minigame from outside: a test taps Start, holds or releases the straw,
 * steps frames, then reads the controller, its labels and the audio log. Holding fills a freeze
 * bar and letting go drains it; a full bar refuses new presses until it has thawed. A finished cup
 * raises the count and stops the clock while a fresh cup slides in. At zero the count enters a
 * score table, kept as two JSON texts in the preferences, and the scene changes to the board.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "GameHarness.h"
#include "minigames/ChillingMinigameController.h"
#include "minigames/ChillingScoresController.h"
#include "platform/render/DrawList.h"
#include "platform/render/SubtreePicture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureImage.h"

using namespace kivo;

namespace {
const std::string straw = "Canvas/KivoParent/KivoRoot/Straw";
const std::string start = "Canvas/SafeArea/BottomBar/StartButton";

// Counts clips whose name begins with the prefix: rfind from position 0 can match nowhere but at
// the start, and the comparison adds 1 or 0. Nothing here clears the log, so a count covers the
// plays so far and not just the latest step.
size_t Plays(GameHarness& game, const std::string& prefix) {
    size_t n = 0;
    for (auto& play : game.Audio().Log()) n += play.clipName.rfind("Audio/" + prefix, 0) == 0;
    return n;
}

struct Chilling : ::testing::Test {
    GameHarness game;
    // Both statics outlive a scene, so they are set before the load to give the tests the same
    // start.
    void SetUp() override {
        ChillingScoresController::lastScoreRank = -1;
        KivoRoot::lastStrawName = "StrawTest";
        game.Load("ChillingMinigame");
        game.Step();
    }
    // Looked up afresh at each call, so it still fits after a test reloads the scene. It is meant
    // for use while the minigame's scene is loaded.
    ChillingMinigameController& Ctrl() { return *game.Find("ChillingMinigame")->GetComponent<ChillingMinigameController>(); }
    KivoRoot& Kivo() { return *Ctrl().kivoRoot(); }
    float Bar() { return Ctrl().freezeBarFillImage->FillAmount(); }
    // Steps until the condition holds (at most the seconds); the seconds it took.
    template <class F>
    float StepUntil(F condition, float maxSeconds = 40) {
        // Time is counted in frames of a sixtieth of a second. A condition that already holds
        // gives 0; one that does not come true gives the limit, so the caller has to check the
        // time or the state afterwards.
        int frames = 0;
        while (!condition() && frames < maxSeconds * 60) {
            game.Step();
            ++frames;
        }
        return frames / 60.0f;
    }
    void StartGame() {
        game.Tap(start);
    }
};
}  // namespace

TEST_F(Chilling, ReadyUntilStartedThenTheCardLeavesAndTheStrawTurnsOn) {
    EXPECT_FALSE(Kivo().strawImage->ReceivesTouches());
    EXPECT_FALSE(Ctrl().brainFrozenImage->Owner().ActiveSelf());
    EXPECT_EQ(Bar(), 0);
    EXPECT_EQ(Ctrl().timerText->GetText(), "00:30");
    game.StepSeconds(2);
    EXPECT_EQ(Ctrl().currentSeconds, ChillingMinigameController::totalSeconds) << "no clock before the start";
    StartGame();
    EXPECT_TRUE(Ctrl().isPlaying);
    EXPECT_FALSE(Ctrl().startBtn->Interactable());
    EXPECT_TRUE(Kivo().strawImage->ReceivesTouches());
    EXPECT_EQ(Ctrl().counterText->GetText(), "0");
    game.StepSeconds(0.4f);
    EXPECT_FALSE(Ctrl().instructionImage->Owner().ActiveSelf());
}

TEST_F(Chilling, HoldingFreezesAfterAbout3Point33sAndThePressHeldThroughStillFinishesTheCup) {
    StartGame();
    game.Input().Press(straw);
    const float frozeAfter = StepUntil([&] { return Ctrl().isFrozen; });
    // The bar fills by 0.3 a second, so 1 / 0.3 = 3.33 s of holding fills it, give or take two
    // frames.
    EXPECT_NEAR(frozeAfter, 1 / 0.3f, 2.0f / 60);
    EXPECT_EQ(Bar(), 1);
    EXPECT_EQ(Ctrl().currentCount, 0) << "frozen just before a full cup";
    EXPECT_TRUE(Ctrl().brainFrozenImage->Owner().ActiveSelf());
    EXPECT_EQ(Plays(game, "Freeze"), 1u);
    EXPECT_FALSE(Kivo().strawImage->ReceivesTouches()) << "new presses are refused";
    EXPECT_TRUE(Kivo().isDrinking) << "the held press drinks on";
    game.StepSeconds(0.1f);
    EXPECT_EQ(Ctrl().currentCount, 1) << "and its cup counts";
    game.Input().Release();

    game.Input().Press(straw);
    game.Step();
    EXPECT_FALSE(Kivo().isDrinking) << "a new press while frozen does nothing";
    game.Input().Release();

    // The bar thaws at 0.25 a second, standing still during the half-second cup swap.
    const float thawedAfter = StepUntil([&] { return !Ctrl().isFrozen; });
    // From a full bar the thaw takes 1 / 0.25 = 4 s; the swap adds 0.5 and 0.1 has already been
    // stepped, which leaves 4.4 s. The frame spent on the refused press falls within the
    // tolerance.
    EXPECT_NEAR(thawedAfter, 4.0f + 0.5f - 0.1f, 3.0f / 60);
    EXPECT_FALSE(Ctrl().brainFrozenImage->Owner().ActiveSelf());
    EXPECT_TRUE(Kivo().strawImage->ReceivesTouches());
}

TEST_F(Chilling, TheBarDrainsWhileNotDrinkingAndStaysWithinZeroAndOne) {
    StartGame();
    game.Input().Press(straw);
    game.StepSeconds(2);
    game.Input().Release();
    // Two seconds at 0.3 a second make 0.6. A second without drinking then takes off 0.5, twice
    // the rate of a thaw after a freeze, and leaves 0.1.
    EXPECT_NEAR(Bar(), 0.6f, 0.02f);
    game.StepSeconds(1);
    EXPECT_NEAR(Bar(), 0.1f, 0.02f);
    // Another second at that rate would give -0.4, so an exact 0 shows that the bar is clamped.
    game.StepSeconds(1);
    EXPECT_EQ(Bar(), 0);
    EXPECT_FALSE(Ctrl().isFrozen);
}

TEST_F(Chilling, EachCupCountsOnceWithOneSlurpAndPausesTheClockForTheSwap) {
    StartGame();
    game.Input().Press(straw);
    // The finger stays down for the rest of the test, so the end of drinking below comes from the
    // swap and not from a release.
    StepUntil([&] { return Kivo().hasBeenDrunk(); });
    EXPECT_EQ(Ctrl().currentCount, 1);
    EXPECT_EQ(Ctrl().counterText->GetText(), "1");
    EXPECT_EQ(Plays(game, "Slurp"), 1u);
    EXPECT_TRUE(Ctrl().isResetting);
    EXPECT_FALSE(Kivo().isDrinking) << "the cup is taken away from the straw";
    // Taken as the swap begins. The later check asks for exact equality, since a single frame of
    // running clock would change the value.
    const float clock = Ctrl().currentSeconds;
    const engine::Vec3 home = Ctrl().kivoParentTrans->LocalPosition();
    game.StepSeconds(0.25f);
    EXPECT_LT(Ctrl().kivoParentTrans->LocalPosition().x, home.x) << "the empty cup leaves to the left";
    const float swap = StepUntil([&] { return !Ctrl().isResetting; });
    EXPECT_NEAR(0.25f + swap, 0.5f, 2.0f / 60);
    EXPECT_EQ(Ctrl().currentSeconds, clock);
    EXPECT_EQ(Ctrl().currentCount, 1);
    EXPECT_EQ(Plays(game, "Slurp"), 1u);
    EXPECT_FALSE(Kivo().hasBeenDrunk()) << "a full cup has come in";
    EXPECT_NEAR(Ctrl().kivoParentTrans->LocalPosition().x, home.x, 0.01f);
}

TEST_F(Chilling, TheWarningPlaysOnceAndTheGameEndsAtZeroIntoTheTable) {
    StartGame();
    const float toWarning = StepUntil([&] { return Ctrl().hasCountdownStarted; });
    // The clock runs from 30 and the warning comes at 10. Nobody drinks here, so no swap holds the
    // clock and the wait is 20 s.
    EXPECT_NEAR(toWarning, 20, 1.5f / 60);
    EXPECT_LE(Ctrl().currentSeconds, 10);
    EXPECT_EQ(Plays(game, "10seconds"), 1u);
    // Watches the scene's name and not the controller, which goes away with its scene.
    StepUntil([&] { return game.Scene() != "ChillingMinigame"; });
    EXPECT_EQ(game.Scene(), "ChillingScores");
    EXPECT_EQ(Plays(game, "10seconds"), 1u);
    EXPECT_EQ(ChillingScoresController::lastScoreRank, 0);
    // No cup was finished, so a 0 enters the empty table at rank 0, with a blank name to be filled
    // in on the board.
    EXPECT_EQ(game.Eng().Prefs().GetString(ChillingScoresController::kChillingScores), "[0]");
    EXPECT_EQ(game.Eng().Prefs().GetString(ChillingScoresController::kChillingNames), "[\"\"]");
    // Reads the file itself, because GetString would give the same answer for a value still held
    // in memory.
    std::ifstream file(game.Eng().Prefs().FilePath());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("ChillingScores"), std::string::npos) << "saved to the device at once";
}

TEST_F(Chilling, ADamagedTableIsMendedByTheNextSave) {
    // The scores are good up to the "x", so 5 and 3 stay and the 1 behind it is dropped too. The
    // new 0 then takes rank 2, and the single name is padded with blanks to match three scores.
    game.Eng().Prefs().SetString(ChillingScoresController::kChillingScores, "[5,3,\"x\",1]");
    game.Eng().Prefs().SetString(ChillingScoresController::kChillingNames, "[\"Mia\"]");
    StartGame();
    StepUntil([&] { return game.Scene() != "ChillingMinigame"; });
    EXPECT_EQ(ChillingScoresController::lastScoreRank, 2);
    EXPECT_EQ(game.Eng().Prefs().GetString(ChillingScoresController::kChillingScores), "[5,3,0]");
    EXPECT_EQ(game.Eng().Prefs().GetString(ChillingScoresController::kChillingNames), "[\"Mia\",\"\",\"\"]");
}

TEST_F(Chilling, PreviousAbandonsAGameAndStoresNothing) {
    StartGame();
    game.StepSeconds(3);
    PopupController::popupShown = true;
    game.Back();
    game.Step();
    // The flag is static and would go on blocking the back key, so it is lowered before the second
    // try.
    PopupController::popupShown = false;
    EXPECT_EQ(game.Scene(), "ChillingMinigame") << "the back key waits while a popup is shown";
    game.Back();
    game.Step();
    EXPECT_EQ(game.Scene(), "Drink");
    EXPECT_FALSE(game.Eng().Prefs().HasKey(ChillingScoresController::kChillingScores));
    EXPECT_EQ(ChillingScoresController::lastScoreRank, -1);
}

TEST(ChillingClock, ShowsWholeMinutesAndSecondsOfTheTimeRoundedToTheMillisecond) {
    const struct { float seconds; const char* text; } cases[] = {
        {30, "00:30"},     {29.98f, "00:29"}, {10.0004f, "00:10"}, {9.9996f, "00:10"}, {9.9994f, "00:09"},
        {0.5f, "00:00"},   {0, "00:00"},      {-0.0004f, "00:00"}, {-0.2f, "00:00"},   {75.5f, "01:15"},
        {-61.5f, "01:01"}, {600, "10:00"},
    };
    for (auto c : cases) EXPECT_EQ(ChillingMinigameController::FormatClock(c.seconds), c.text) << c.seconds;
}

// A child lets go when the cup looks empty: the cup is drawn empty on the very frame it counts,
// and before that some of the drink still shows.
TEST_F(Chilling, TheCupLooksEmptyTheMomentItCounts) {
    std::string full = "[";
    // Builds an array of twenty fillings, where an entry is a string holding four numbers; the
    // comma goes in front of all but the first.
    for (int i = 0; i < 20; ++i) full += std::string(i ? "," : "") + "\"[0.9,0.2,0.4,1]\"";
    KivoRoot::lastFillingJson = full + "]";
    // SetUp loaded the scene before the filling text was set, so it is loaded again to pick the
    // text up.
    game.Load("ChillingMinigame");
    game.Step();
    StartGame();
    game.Input().Press(straw);
    const engine::Element& inside = *game.Find("Canvas/KivoParent/KivoRoot/FillingMask");
    // Collects what would be drawn under the cup's mask; a width of zero means that nothing of the
    // drink shows.
    auto shows = [&] {
        engine::DrawList list;
        return engine::SubtreePicture::CollectFitted(inside, {}, list).width > 0;
    };
    ASSERT_TRUE(shows());
    // -1 stands for not seen yet. If no cup counted within 6 s, countedAt would stay -1 and the
    // time check at the end would fail, even if the two frames agreed.
    int frame = 0, emptyAt = -1, countedAt = -1;
    while (countedAt < 0 && frame < 6 * 60) {
        game.Step();
        ++frame;
        if (emptyAt < 0 && !shows()) emptyAt = frame;
        if (Ctrl().currentCount > 0) countedAt = frame;
    }
    game.Input().Release();
    EXPECT_EQ(countedAt, emptyAt);
    // drunkOffset is negative, so the minus turns it into the distance to drink, and dividing by
    // the rate gives the seconds.
    EXPECT_NEAR(countedAt / 60.0f, -KivoRoot::drunkOffset / KivoRoot::drinkRate, 0.1f);
}
