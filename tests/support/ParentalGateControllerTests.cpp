/*
 * Checks that, while a static flag is on, a popup asking for a number written in words holds back
 * whatever leads out of the game, and that with the flag off nothing is held back. A table pairs
 * each link's action with a running count, so one loop can try them all with the gate off and
 * another with it on. The tests work through canvas paths and taps: ask for a link, step until the
 * popup has grown, read the expected number from the controller, then press its tens key and its
 * units key.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "GameHarness.h"
#include "UseLanguage.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Text.h"
#include "support/ParentalGateController.h"

using namespace kivo;

namespace {

const std::string bottom = "Canvas/SafeArea/BottomBar/";
const std::string gatePath = "Canvas/ParentalGatePopup";

std::vector<std::unique_ptr<engine::Element>> EmptyScene() { return {}; }

// Every way out of the game, and what it leaves behind when it is let through.
struct LinkOut {
    const char* name;
    std::function<void(GameHarness&)> ask;
    std::function<size_t(GameHarness&)> taken;  // links opened and prompts shown so far
};

// Adds both logs because a link may end in an opened URL or in a dialog; either one moves the sum
// by one.
size_t Opened(GameHarness& game) { return game.Urls().opened.size() + game.Dialogs().shown.size(); }

std::vector<LinkOut> Links() {
    auto openPopupAndTap = [](const char* button, const char* target) {
        return [=](GameHarness& game) {
            game.Tap(bottom + button);
            // The popup's panel grows from scale 0 for 0.4 s, so half a second passes before
            // anything on it is tapped.
            game.StepSeconds(0.5f);
            game.Tap(target);
        };
    };
    return {
        {"privacy page", [](GameHarness& game) { game.Tap(bottom + "PrivacyButton"); }, Opened},
        {"developer's store page", openPopupAndTap("InfoButton", "Canvas/InfoPopup/Panel/DeveloperIcon"), Opened},
        {"more games", openPopupAndTap("MoreGamesButton", "Canvas/MoreGamesPopup/Panel/Promotion"), Opened},
        {"rating prompt", [](GameHarness&) { GlobalObject::ShowRatingPopup(); }, Opened},
    };
}

struct Gate : ::testing::Test {
    GameHarness game;
    void SetUp() override {
        game.Load("MainMenu");
        game.Step();
    }
    // The flag is static and outlives the harness, so a test that left it on would gate the links
    // of the next one.
    void TearDown() override { ParentalGateController::isEnabled = false; }
    // Returns null when there is no popup or when it is already marked for destruction. A popup
    // that is still shrinking counts as shown.
    ParentalGateController* Shown() {
        engine::Element* popup = game.Find(gatePath);
        return popup && !popup->IsPendingDestroy() ? popup->GetComponent<ParentalGateController>() : nullptr;
    }
    void Key(int digit) { game.Tap(gatePath + "/Panel/Keys/Key" + std::to_string(digit)); }
};

}  // namespace

TEST(ParentalGateWords, NumbersAsAGrownUpReadsThem) {
    const struct { int number; const char* words; } table[] = {
        {0, "zero"}, {7, "seven"}, {13, "thirteen"}, {20, "twenty"}, {47, "forty-seven"}, {99, "ninety-nine"}, {100, ""},
    };
    for (auto row : table) EXPECT_EQ(ParentalGateController::NumberInWords(row.number), row.words) << row.number;
}

TEST(ParentalGateWords, EveryLanguageAsksEveryNumberInItsOwnWords) {
    for (const std::string& language : ShippedLanguages()) {
        UseLanguage use(language);
        // Covers the numbers the gate can ask: from 21 up, with whole tens skipped because their
        // units digit is zero.
        for (int n = 21; n <= 99; ++n) {
            if (n % 10 == 0) continue;
            const std::string english = ParentalGateController::NumberInWords(n);
            const std::string words = engine::TrC("number", english);
            // The English words are the lookup key, so getting them back unchanged fails the
            // language.
            EXPECT_NE(words, english) << language << " " << n;
            EXPECT_EQ(words.find_first_of("0123456789"), std::string::npos) << language << " " << words;
        }
    }
    // German says the units before the tens, so 37 must be translated as one whole and not as
    // thirty followed by seven.
    UseLanguage use("de");
    EXPECT_EQ(engine::TrC("number", ParentalGateController::NumberInWords(37)), "siebenunddreißig");
}

TEST_F(Gate, OffByDefaultEveryLinkGoesStraightOut) {
    EXPECT_FALSE(ParentalGateController::isEnabled) << "the game as specified";
    for (const LinkOut& link : Links()) {
        // Read afresh for each link, so what earlier rounds opened does not count towards this
        // one.
        const size_t before = link.taken(game);
        link.ask(game);
        game.Step();
        EXPECT_EQ(link.taken(game), before + 1) << link.name;
        EXPECT_EQ(Shown(), nullptr) << link.name;
        // Two of the links leave their own popup open, and its dim layer would take the tap on the
        // next menu button; reloading clears it.
        game.Load("MainMenu");
        game.Step();
    }
}

TEST_F(Gate, OnEveryLinkWaitsForTheRightAnswer) {
    ParentalGateController::isEnabled = true;
    for (const LinkOut& link : Links()) {
        const size_t before = link.taken(game);
        link.ask(game);
        game.StepSeconds(0.5f);
        ParentalGateController* gate = Shown();
        ASSERT_NE(gate, nullptr) << link.name;
        EXPECT_EQ(link.taken(game), before) << link.name << ": nothing before the answer";
        const int answer = gate->answer();
        // The tens digit goes first: for 47 this presses 4, then the units line presses 7.
        Key(answer / 10);
        EXPECT_EQ(link.taken(game), before) << link.name << ": half an answer";
        Key(answer % 10);
        EXPECT_EQ(link.taken(game), before + 1) << link.name;
        game.StepSeconds(0.5f);
        EXPECT_EQ(Shown(), nullptr) << link.name << ": the gate has gone";
        game.Load("MainMenu");
        game.Step();
    }
}

TEST_F(Gate, AnythingButTheAnswerClosesQuietly) {
    ParentalGateController::isEnabled = true;
    // With 47 the cases press 5; 4 and 4; 7 and 4. The remainder by 10 keeps the first case on a
    // real key: 98 gives 9 + 1 = 10, so key 0. The second and third cases are wrong answers only
    // because the two digits always differ.
    const struct { const char* name; std::function<void(Gate&, int answer)> act; } cases[] = {
        {"a wrong first digit", [](Gate& t, int a) { t.Key((a / 10 + 1) % 10); }},
        {"a right digit, then a wrong one", [](Gate& t, int a) { t.Key(a / 10); t.Key(a / 10); }},
        {"the digits the wrong way round", [](Gate& t, int a) { t.Key(a % 10); t.Key(a / 10); }},
        {"the close button", [](Gate& t, int) { t.game.Tap(gatePath + "/Panel/CloseButton"); }},
        {"the back key", [](Gate& t, int) { t.game.Back(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game.Tap(bottom + "PrivacyButton");
        game.StepSeconds(0.5f);
        ParentalGateController* gate = Shown();
        ASSERT_NE(gate, nullptr) << c.name;
        const int answer = gate->answer();
        c.act(*this, answer);
        // Keys pressed after the gate has decided open nothing either (a closing popup lets taps
        // through to the menu, so the key is pressed by hand).
        if (Shown()) gate->DigitClick(answer % 10);
        game.StepSeconds(0.5f);
        EXPECT_EQ(Shown(), nullptr) << c.name;
        // The log runs over all the cases, so it must still be empty after each one.
        EXPECT_TRUE(game.Urls().opened.empty()) << c.name;
        EXPECT_FALSE(PopupController::popupShown) << c.name;
    }
}

TEST_F(Gate, TheQuestionIsTwoDifferentDigitsWithoutZeroWrittenInWords) {
    ParentalGateController::isEnabled = true;
    for (int i = 0; i < 40; ++i) {
        // The popup is looked up with no frame stepped in between, so Guard has to create it
        // before it returns.
        ParentalGateController::Guard([] {});
        ParentalGateController* gate = Shown();
        ASSERT_NE(gate, nullptr);
        const int a = gate->answer();
        // Tens 2 to 9 with units 1 to 9, less the eight doubles, leave 64 numbers, from 21 to 98.
        // The forty rounds are a sample of them.
        EXPECT_TRUE(a >= 21 && a <= 98 && a % 10 != 0 && a / 10 != a % 10) << a;
        EXPECT_EQ(gate->questionText->GetText(), ParentalGateController::NumberInWords(a));
        EXPECT_EQ(gate->entryText->GetText(), "_ _");
        game.Tap(gatePath + "/Panel/CloseButton");
        // Lets the closed popup go before the next round looks for a new one under the same path.
        game.StepSeconds(0.5f);
    }
}

TEST(GateAtTheDrinkStation, TheThirdDrinksPromptWaitsBehindTheGate) {
    GameHarness game;
    ParentalGateController::isEnabled = true;
    for (const char* name : {"Decorate", "ChillingMinigame"}) game.Eng().Scenes().Register(name, EmptyScene);
    for (int entry = 1; entry <= 3; ++entry) {
        game.Load("Drink");
        game.StepSeconds(0.5f);
    }
    // Checked after the third entry, so it shows that neither the first two entries nor the gated
    // third has prompted yet.
    EXPECT_TRUE(game.Dialogs().shown.empty());
    engine::Element* popup = game.Find(gatePath);
    ASSERT_NE(popup, nullptr);
    const int answer = popup->GetComponent<ParentalGateController>()->answer();
    for (int digit : {answer / 10, answer % 10}) game.Tap(gatePath + "/Panel/Keys/Key" + std::to_string(digit));
    EXPECT_EQ(game.Dialogs().shown.size(), 1u);
    ParentalGateController::isEnabled = false;
}
