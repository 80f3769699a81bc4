/*
 * Opens the minigame's score board on prepared tables and checks what it shows, how a name is
 * typed into the new row and what ends up stored. The table is two JSON texts in the preferences,
 * scores and names, matched by index; the static lastScoreRank tells the board which row is new,
 * with -1 for none. Both must be in place before the scene loads. The board opens the keyboard for
 * that row, the row follows the typing, and leaving writes the name back and sets the rank to -1
 * again.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "GameHarness.h"
#include "ShapedGame.h"
#include "UseLanguage.h"
#include "ScreenGeometry.h"
#include "minigames/ChillingMinigameController.h"
#include "minigames/ChillingScoreTable.h"
#include "minigames/ChillingScoresController.h"
#include "platform/input/Camera.h"
#include "platform/input/Input.h"
#include "platform/services/HeadlessKeyboard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KeyboardField.h"
#include "platform/ui/Text.h"

using namespace kivo;

namespace {
const std::string previous = "Canvas/SafeArea/TopBar/PreviousButton";

struct Scores : ::testing::Test {
    GameHarness game;
    engine::HeadlessKeyboard& Keyboard() { return game.Eng().GetService<engine::HeadlessKeyboard>(); }
    // Writes the raw texts past the score table's own code, so a test can also store damaged ones.
    void Store(const std::string& scores, const std::string& names) {
        game.Eng().Prefs().SetString(ChillingScoresController::kChillingScores, scores);
        game.Eng().Prefs().SetString(ChillingScoresController::kChillingNames, names);
    }
    // The rank is read by the board as it opens, so it has to be set before the load. A rank of 0
    // or more marks that row, counted from 0, as the one to be named.
    void Open(int rank) {
        ChillingScoresController::lastScoreRank = rank;
        game.Load("ChillingScores");
        game.Step();
        game.Settle();
    }
    ChillingScoresController& Ctrl() { return *game.Find("ChillingScores")->GetComponent<ChillingScoresController>(); }
    std::string Score(int row) { return Ctrl().scoreTextList[row]->GetText(); }
    std::string Name(int row) { return Ctrl().nameTextList[row]->GetText(); }
    std::string StoredNames() { return game.Eng().Prefs().GetString(ChillingScoresController::kChillingNames); }
    // The rank is static, and a leftover value would make the next board ask for a name.
    void TearDown() override { ChillingScoresController::lastScoreRank = -1; }
};
}  // namespace

TEST_F(Scores, AnEmptyTableShowsTenBlankRowsAndNoKeyboard) {
    Open(-1);
    // An ASSERT, because the loop below indexes ten rows and would run past a shorter list.
    ASSERT_GE(Ctrl().scoreTextList.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Score(i), "") << i;
        EXPECT_EQ(Name(i), "") << i;
    }
    EXPECT_TRUE(Keyboard().opened.empty());
}

TEST_F(Scores, RowsShowTheScoresInKivosWithTheirNames) {
    Store("[12,7,1]", "[\"Mia\",\"\",\"Zoë\"]");
    Open(-1);
    EXPECT_EQ(Score(0), "12 KIVOs");
    EXPECT_EQ(Score(2), "1 KIVOs");
    EXPECT_EQ(Score(3), "");
    EXPECT_EQ(Name(0), "Mia");
    EXPECT_EQ(Name(2), "Zoë");
}

TEST_F(Scores, TheCountTakesTheCataloguesPluralForm) {
    // The numbers are picked for the plural rules: German and Dutch set 1 apart, while the English
    // texts show the same form for 1 as for the rest, and the French ones do so for all five.
    Store("[22,5,2,1,0]", "[]");
    const struct { const char* language; std::vector<const char*> shown; } table[] = {
        {"en", {"22 KIVOs", "5 KIVOs", "2 KIVOs", "1 KIVOs", "0 KIVOs"}},
        {"de", {"22 KIVOs", "5 KIVOs", "2 KIVOs", "1 KIVO", "0 KIVOs"}},
        {"nl", {"22 KIVO's", "5 KIVO's", "2 KIVO's", "1 KIVO", "0 KIVO's"}},
        {"fr", {"22 KIVO", "5 KIVO", "2 KIVO", "1 KIVO", "0 KIVO"}},
    };
    for (const auto& row : table) {
        // Lives until the end of this round of the loop, so the board has to be opened and read
        // inside it to be in that language.
        UseLanguage use(row.language);
        Open(-1);
        for (size_t i = 0; i < row.shown.size(); ++i) EXPECT_EQ(Score(static_cast<int>(i)), row.shown[i]) << row.language;
    }
}

TEST_F(Scores, WithoutANewEntryPreviousStoresNothing) {
    Store("[5,3]", "[\"a\",\"b\"]");
    Open(-1);
    // With rank -1 no row takes the typing, so this x must neither show nor reach the stored
    // names.
    Keyboard().TypeText("x");
    game.Tap(previous);
    EXPECT_EQ(StoredNames(), "[\"a\",\"b\"]");
}

TEST_F(Scores, TheNewRowFollowsTheTypedNameAndPreviousStoresItAlone) {
    Store("[9,8,7,6,5]", "[\"a\",\"b\",\"c\",\"\",\"e\"]");
    // Rank 3 is the fourth row, whose stored name is still blank, so the keyboard starts empty and
    // shows its placeholder.
    Open(3);
    ASSERT_EQ(Keyboard().opened.size(), 1u);
    EXPECT_EQ(Keyboard().opened[0].initialText, "");
    EXPECT_EQ(Keyboard().opened[0].placeholder, "Player");
    EXPECT_EQ(Keyboard().opened[0].kind, engine::KeyboardKind::AsciiCapable);
    EXPECT_EQ(Keyboard().CharacterLimit(), 20);
    Keyboard().TypeText("Anna");
    game.Step();
    EXPECT_EQ(Name(3), "Anna");
    Keyboard().Submit();
    // The keyboard's text can still change after Submit; the row must have stopped following it by
    // then.
    Keyboard().SetText("changed after closing");
    game.Step();
    EXPECT_EQ(Name(3), "Anna") << "a closed keyboard leaves the label as it was";
    game.Tap(previous);
    EXPECT_EQ(StoredNames(), "[\"a\",\"b\",\"c\",\"Anna\",\"e\"]");
    EXPECT_EQ(game.Eng().Prefs().GetString(ChillingScoresController::kChillingScores), "[9,8,7,6,5]");
    EXPECT_EQ(ChillingScoresController::lastScoreRank, -1);
}

TEST_F(Scores, ClosingTheKeyboardWithoutTypingStoresAnEmptyName) {
    Store("[9,8]", "[\"a\",\"\"]");
    Open(1);
    // Cancelling does not drop the entry: the row keeps its score, and its name is saved blank.
    Keyboard().Cancel();
    game.Step();
    game.Tap(previous);
    EXPECT_EQ(StoredNames(), "[\"a\",\"\"]");
}

TEST_F(Scores, ANameHoldsTwentyCharactersWithoutCuttingOneApart) {
    Store("[9]", "[\"\"]");
    Open(0);
    std::string typed;
    // Mixes characters of four and two bytes in UTF-8. The first twenty are ten of each, 60 bytes,
    // so a limit that counted bytes would stop early or split a character.
    for (int i = 0; i < 25; ++i) typed += i % 2 ? "é" : "🍒";
    Keyboard().TypeText(typed);
    game.Step();
    EXPECT_EQ(engine::OnScreenKeyboard::CountCharacters(Name(0)), 20u);
    const std::string shown = Name(0);
    EXPECT_EQ(shown, ChillingScoresController::CutToCharacters(typed, 20));
    game.Tap(previous);
    // Parsed back from the stored text, to show that the cut name survives the trip through JSON
    // unharmed.
    EXPECT_EQ(ChillingScoreTable::ParseNames(StoredNames()), std::vector<std::string>{shown});
}

// Typed bytes that are not characters count as one each, controls and overrides as none, so a
// name never runs off the board or grows the stored table; a long name already stored is cut.
TEST_F(Scores, ATypedNameIsCleanedBeforeItIsCountedShownAndStored) {
    Store("[9,8]", "[\"\",\"" + std::string(300, 'x') + "\"]");
    Open(0);
    // The literal is split because the A of Alice is a hex digit and would be swallowed by the
    // \xAE escape. The length is given because a zero byte sits inside the text: three bytes of
    // the override and seven more make 10.
    std::string typed("\xE2\x80\xAE" "Al\x01i\0ce", 10);
    // Bytes of 0x80 standing alone are not valid UTF-8, so each is turned into a U+FFFD, which
    // takes three bytes. Twenty characters leave room for fifteen of them after Alice: 5 + 45 = 50
    // bytes.
    typed += std::string(686, '\x80');
    Keyboard().TypeText(typed);
    game.Step();
    const std::string shown = Name(0);
    EXPECT_EQ(shown.substr(0, 5), "Alice");
    EXPECT_EQ(engine::OnScreenKeyboard::CountCharacters(shown), 20u);
    EXPECT_EQ(shown.size(), 5u + 15u * 3u) << "fifteen U+FFFD after the five letters";
    game.Tap(previous);
    const std::vector<std::string> stored = ChillingScoreTable::ParseNames(StoredNames());
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0], shown);
    // This row was not the one being named, yet its 300 letters are cut as well, because saving
    // writes the whole table.
    EXPECT_EQ(stored[1], std::string(20, 'x')) << "a long stored name is cut";
    // As plain UTF-8 the names take 50 and 20 bytes, 77 with the brackets, quotes and comma; uncut
    // they would run to hundreds.
    EXPECT_LT(StoredNames().size(), 100u);
}

TEST(ChillingScoresNames, CutToCharactersCountsCodePoints) {
    // The limit counts code points, not bytes: the cherry and the a make two, though they take
    // five bytes together. A limit of 0 gives an empty name, and a shorter name passes through
    // unchanged.
    const struct { std::string in; size_t limit; std::string out; } cases[] = {
        {"Anna", 20, "Anna"}, {"abcdef", 3, "abc"}, {"ééé", 2, "éé"}, {"🍒a🍒", 2, "🍒a"}, {"", 5, ""}, {"abc", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ChillingScoresController::CutToCharacters(c.in, c.limit), c.out) << c.in;
}

TEST_F(Scores, PreviousLeadsBackToTheChillingGameWhereANewGameCanStart) {
    KivoRoot::lastStrawName = "StrawTest";
    game.Load("ChillingMinigame");
    game.Step();
    game.Tap("Canvas/SafeArea/BottomBar/StartButton");
    // Just past the 30 s of a game. No cup is drunk, so no swap holds the clock and the board is
    // reached in time.
    game.StepSeconds(30.2f);
    ASSERT_EQ(game.Scene(), "ChillingScores");
    game.Settle();
    game.Back();
    game.Step();
    EXPECT_EQ(game.Scene(), "ChillingMinigame");
    // The second game starts in the same process as the first, so state left over from the
    // finished game would show here.
    game.Tap("Canvas/SafeArea/BottomBar/StartButton");
    EXPECT_TRUE(game.Find("ChillingMinigame")->GetComponent<ChillingMinigameController>()->isPlaying);
}

// On the desktop the name is typed into a field with a done tick. On every screen shape it covers
// neither the way out, nor the trophy, nor the board; the tick finishes the name, which stays in
// its row and is stored by Previous; leaving closes the keyboard so typing goes nowhere after.
TEST(ChillingScoresNaming, TheNameFieldCoversNothingAndItsTickFinishes) {
    for (const auto& shape : ShapedGame::Devices({{"tablet", 540, 720}, {"phone", 390, 844}})) {
        SCOPED_TRACE(shape.Name());
        ShapedGame game(shape);
        // Created before the scene loads, so that the field is there when the board opens the
        // keyboard.
        engine::KeyboardField::Create(game.Eng());
        auto& keyboard = game.Eng().GetService<engine::HeadlessKeyboard>();
        game.Eng().Prefs().SetString(ChillingScoresController::kChillingScores, "[9,8]");
        game.Eng().Prefs().SetString(ChillingScoresController::kChillingNames, "[\"a\",\"\"]");
        ChillingScoresController::lastScoreRank = 1;
        game.Load("ChillingScores");
        game.Step(2);
        keyboard.TypeText("Mia");
        game.Step();

        // Measured while the field is open; the tick further down hides the panel.
        const engine::Rect field = screen::RectOf(game, "KeyboardField/Panel");
        for (const char* path : {"Canvas/SafeArea/TopBar/PreviousButton", "Canvas/SafeArea/TopBar/Trophy", "Canvas/TextRoot/Board"})
            EXPECT_FALSE(screen::Overlap(field, screen::RectOf(game, path))) << path;
        // As far above the safe area's bottom as the game's own bottom controls keep.
        const float unit = game.Find("KeyboardField")->GetComponent<engine::Canvas>()->ScaleFactor();
        // The scale factor turns 40 canvas units into screen pixels, and the safe area's bottom is
        // taken off first, so one limit holds for all the shapes.
        EXPECT_GE(field.y - game.Device().SafeArea().y, 40 * unit);

        game.Tap("KeyboardField/Panel/Done");
        // The tick ends the typing but does not leave the board: the name must still be in its row
        // a frame later, and Previous then has to work as usual.
        EXPECT_FALSE(keyboard.IsVisible());
        game.Step();
        auto& ctrl = *game.Find("ChillingScores")->GetComponent<ChillingScoresController>();
        EXPECT_EQ(ctrl.nameTextList[1]->GetText(), "Mia");
        EXPECT_FALSE(game.Find("KeyboardField/Panel")->ActiveSelf());
        game.Settle();
        game.Tap(previous);
        game.Step();
        EXPECT_EQ(game.Eng().Prefs().GetString(ChillingScoresController::kChillingNames), "[\"a\",\"Mia\"]");
    }
}

TEST_F(Scores, LeavingTheBoardClosesTheKeyboard) {
    Store("[9]", "[\"\"]");
    Open(0);
    Keyboard().TypeText("Ann");
    // Leaves without submitting first, so the board has to take over the unfinished name and close
    // the keyboard by itself.
    game.Tap(previous);
    game.Step();
    EXPECT_NE(game.Scene(), "ChillingScores");
    EXPECT_FALSE(Keyboard().IsVisible()) << "typing stops with the board";
    EXPECT_EQ(StoredNames(), "[\"Ann\"]");
}

// On every shape the table follows the screen's height while every row keeps its shape: the
// medal round, the place number ("10" too) inside its badge, the name and the score inside the
// row, the score clear of the row's round end, and the row on the board and on the screen.
TEST(ChillingScoresLayout, TheTableIsFittedToTheScreenShapeAndItsRowsKeepTheirShape) {
    // The last two: landscape windows' columns.
    for (const auto& shape : ShapedGame::Devices({{"tablet", 600, 1000}, {"tablet", 576, 768}, {"phone", 456, 608}})) {
        SCOPED_TRACE(shape.Name());
        ShapedGame game(shape);
        game.Eng().Prefs().SetString(ChillingScoresController::kChillingScores, "[120,99,88,77,66,55,44,33,22,10]");
        // The extremes are deliberate: twelve W and twelve M for the widest names, three digits
        // for the widest score.
        game.Eng().Prefs().SetString(ChillingScoresController::kChillingNames,
                                     "[\"WWWWWWWWWWWW\",\"Mia\",\"Maximilian\",\"Leo\",\"Zoe\",\"Anna-Lena\",\"Ben\","
                                     "\"Ida\",\"Tom\",\"MMMMMMMMMMMM\"]");
        game.Load("ChillingScores");
        game.Step();
        auto& ctrl = *game.Find("ChillingScores")->GetComponent<ChillingScoresController>();
        // The root is stretched in height alone, by how much narrower the screen is than 0.75: an
        // aspect of 0.6 gives 0.75 / 0.6 = 1.25, and 0.75 itself gives 1.
        EXPECT_NEAR(ctrl.textRootTrans->LocalScale().y, 0.75f / engine::Camera::Main().Aspect(), 1e-5f);
        EXPECT_EQ(ctrl.textRootTrans->LocalScale().x, 1);
        const engine::Affine& m = ctrl.nameTextList[0]->Owner().LocalToWorld();
        // The steps of one unit along x and y, with the position subtracted out. Equal lengths
        // mean the row has undone the root's uneven stretch, so letters and medals are not pulled
        // tall.
        const engine::Vec2 x = m.Apply({1, 0}) - m.Apply({0, 0}), y = m.Apply({0, 1}) - m.Apply({0, 0});
        EXPECT_NEAR(x.Length(), y.Length(), 1e-3f);
        const engine::Rect board = screen::RectOf(*game.Find("Canvas/TextRoot/Board"));
        for (size_t i = 0; i < ctrl.rankTextList.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i + 1));
            // The row is the rank label's parent; its rectangle is taken on the screen, after
            // scaling.
            const engine::Element& row = *ctrl.rankTextList[i]->Owner().Parent();
            const engine::Rect r = screen::RectOf(row);
            EXPECT_NEAR(r.width / r.height, 1160.0f / 100, 0.05f) << "the row and its medal keep their shape";
            EXPECT_TRUE(r.x >= board.x && r.XMax() <= board.XMax() && r.y >= board.y && r.YMax() <= board.YMax());
            EXPECT_TRUE(r.x >= 0 && r.XMax() <= shape.width && r.y >= 0 && r.YMax() <= shape.height);
            // In the row's own units: the badge's light disc is 60 across round (-500, 5).
            const engine::Vec2 rank = ctrl.rankTextList[i]->RenderedSize();
            // Inside a disc 60 across, 54 leaves at least 3 units on both sides of a centred
            // number.
            EXPECT_LE(rank.x, 54) << ctrl.rankTextList[i]->GetText();
            const engine::Element& scoreBox = ctrl.scoreTextList[i]->Owner();
            const engine::Vec2 score = ctrl.scoreTextList[i]->RenderedSize();
            // The row is 1160 wide, so its right end lies 580 from the middle; taking off 6 and 40
            // puts the limit for the score box at 534.
            EXPECT_LE(scoreBox.LocalPosition().x + scoreBox.Size().x / 2, 580 - 6 - 40) << "clear of the round end";
            EXPECT_LE(score.x, scoreBox.Size().x);
            const engine::Element& nameBox = ctrl.nameTextList[i]->Owner();
            EXPECT_LE(ctrl.nameTextList[i]->RenderedSize().x, nameBox.Size().x);
            // The boxes are centred on their positions, so half the width gives an edge: the
            // name's right edge may touch the score's left edge but not pass it.
            EXPECT_LE(nameBox.LocalPosition().x + nameBox.Size().x / 2, scoreBox.LocalPosition().x - scoreBox.Size().x / 2);
        }
    }
}

TEST_F(Scores, DamagedStoredArraysShowTheirConsistentPartAndTheNameSaveMendsThem) {
    // The scores count up to the "x", which leaves 8 and 6, and the names are an object instead of
    // an array and give none. Saving a name for rank 1 therefore writes two rows, with a blank for
    // the first.
    Store("[8,6,\"x\",2]", "{\"not\":\"names\"}");
    Open(1);
    EXPECT_EQ(Score(0), "8 KIVOs");
    EXPECT_EQ(Score(1), "6 KIVOs");
    EXPECT_EQ(Score(2), "");
    EXPECT_EQ(Name(0), "");
    Keyboard().TypeText("Li");
    game.Step();
    game.Tap(previous);
    EXPECT_EQ(StoredNames(), "[\"\",\"Li\"]");
    EXPECT_EQ(game.Eng().Prefs().GetString(ChillingScoresController::kChillingScores), "[8,6]");

    Store("[3]", "[]");
    Open(7);  // a rank beyond the stored table: nothing to name
    game.Tap(previous);
    // Without a row to name, nothing is written back, not even the blank that would match the one
    // score. The rank is still cleared, so the next visit does not ask again.
    EXPECT_EQ(StoredNames(), "[]");
    EXPECT_EQ(ChillingScoresController::lastScoreRank, -1);
}

// A name typed is kept whichever way the child finishes: the tick, or the game going away before
// Previous (the window closed, the game quit, the page hidden).
TEST(ChillingScoresNaming, ATypedNameIsStoredByTheTickAQuitOrAHiddenPage) {
    // None of the three goes through Previous, so the saving has to come from the end of the
    // typing or from the event itself.
    const struct { const char* how; std::function<void(GameHarness&)> finish; } ways[] = {
        {"tick", [](GameHarness& game) { game.Tap("KeyboardField/Panel/Done"); }},
        {"focus lost", [](GameHarness& game) { game.Eng().GetService<engine::Input>().Push(engine::FocusChanged{false}); }},
        {"quit", [](GameHarness& game) { game.Eng().GetService<engine::Input>().Push(engine::QuitRequested{}); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        // A fresh game for each way, so a name saved by one cannot make the next one pass.
        GameHarness game;
        engine::KeyboardField::Create(game.Eng());
        game.Eng().Prefs().SetString(ChillingScoresController::kChillingScores, "[9,8]");
        game.Eng().Prefs().SetString(ChillingScoresController::kChillingNames, "[\"a\",\"\"]");
        ChillingScoresController::lastScoreRank = 1;
        game.Load("ChillingScores");
        game.Step(2);
        game.Eng().GetService<engine::HeadlessKeyboard>().TypeText("Zoe");
        way.finish(game);
        game.Step(2);
        // Opened while the game still runs, so the name must already have been written out and not
        // be waiting for the shutdown.
        std::ifstream saved(game.Eng().Prefs().FilePath());
        // With exceptions turned off, a missing or broken file gives a discarded value, which is
        // not an object, so the next check fails cleanly instead of throwing.
        const auto onDisk = nlohmann::json::parse(saved, nullptr, false);
        ASSERT_TRUE(onDisk.is_object());
        EXPECT_EQ(onDisk.value(ChillingScoresController::kChillingNames, ""), "[\"a\",\"Zoe\"]")
            << "stored on the device, not only in memory";
        // There is no fixture here to reset the static rank, so the loop does it.
        ChillingScoresController::lastScoreRank = -1;
    }
}
