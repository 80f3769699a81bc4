/*
 * Plays through the cup and lid station as a child would: choosing from the lists, painting with
 * the tools, undoing, and leaving forwards or backwards. The fixture's station helper performs the
 * taps and gives access to the current controller, drink and popup. Choices are held in static
 * fields that outlive a scene, so the tests check both that they carry on to the next station and
 * that going back to the menu clears them. Painting is checked through the paint texture's
 * version, its bytes or its count of non-transparent pixels.
 */
#include <gtest/gtest.h>

#include "StationFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"

using namespace kivo;
using PaintMode = CupLidSelectController::PaintMode;

namespace {

// Each comparison adds 0 or 1. The log stores names with the Audio/ folder in front, so callers
// pass the bare clip name.
size_t Sounds(GameHarness& game, const std::string& clip) {
    size_t n = 0;
    for (auto& play : game.Audio().Log()) n += play.clipName == "Audio/" + clip;
    return n;
}

// Pixels are four bytes with alpha last, so the walk starts at byte 3 and goes by fours. The
// colour doesn't matter; a pixel erased to alpha 0 no longer counts.
size_t PaintedPixels(const engine::Texture& t) {
    size_t n = 0;
    for (size_t i = 3; i < t.Data().size(); i += 4) n += t.Data()[i] > 0;
    return n;
}

// The game must stay declared before the station, which is built from it. Members are made in this
// order and destroyed in reverse.
struct CupLid : ::testing::Test {
    GameHarness game;
    CupLidStation station{game};
};

}  // namespace

TEST_F(CupLid, ACupThenALidCloseTheListsAndSlideNextInWhileTheCardSlidesDown) {
    engine::Element* next = game.Find(std::string(CupLidStation::bottom) + "NextButton");
    engine::Element* card = game.Find(std::string(CupLidStation::bottom) + "Instruction");
    // Taken before a choice is made, while both elements are still where the scene put them.
    const engine::Vec3 nextAt = next->LocalPosition(), cardAt = card->LocalPosition();

    station.Choose("CupToggle", "CupList", "OceanCup");
    EXPECT_EQ(KivoRoot::lastCupName, "OceanCup");
    EXPECT_TRUE(station.Drink().hasCupBeenSet());
    EXPECT_FALSE(station.Ctrl().cupCategoryToggle->IsOn()) << "a choice closes the list";
    // A cup alone isn't enough; Next appears only after the lid.
    EXPECT_FALSE(next->ActiveSelf());

    station.Choose("LidToggle", "LidList", "OceanLid");
    EXPECT_EQ(KivoRoot::lastLidName, "OceanLid");
    EXPECT_TRUE(next->ActiveSelf());
    // Next must end its slide exactly at its place in the scene, while the card ends 1024 lower,
    // half of 2048.
    EXPECT_FLOAT_EQ(next->LocalPosition().x, nextAt.x);
    EXPECT_FLOAT_EQ(card->LocalPosition().y, cardAt.y - 2048 * 0.5f);
}

// The two lists open in one place: opening one closes the other, and a choice closes the one open.
TEST_F(CupLid, OneListOpensAtATimeAndAChoiceClosesIt) {
    game.Tap(std::string(CupLidStation::top) + "CupToggle");
    // Tapped at once, while the cup list is still sliding open, so the switch has to work in
    // mid-slide too.
    game.Tap(std::string(CupLidStation::top) + "LidToggle");
    EXPECT_FALSE(station.Ctrl().cupCategoryToggle->IsOn());
    EXPECT_TRUE(station.Ctrl().lidCategoryToggle->IsOn());
    game.StepSeconds(0.6f);
    game.Audio().ClearLog();
    game.Tap(std::string(CupLidStation::top) + "LidList/Viewport/Content/LemonLid");
    // One sound, as only the lid list was open to be closed by the choice.
    EXPECT_EQ(Sounds(game, "ButtonPress"), 1u);
    EXPECT_EQ(KivoRoot::lastLidName, "LemonLid");
    game.StepSeconds(0.6f);
    // Both panels must be back at their recorded places, including the cup list that was closed by
    // the other toggle.
    EXPECT_EQ(station.Ctrl().cupScrollViewTrans->LocalPosition(), station.Ctrl().origCupScrollViewPos);
    EXPECT_EQ(station.Ctrl().lidScrollViewTrans->LocalPosition(), station.Ctrl().origLidScrollViewPos);
}

TEST_F(CupLid, PaintingBeforeCupAndLidSaysOopsAndOpensNothing) {
    // A cup without a lid: half of what painting needs, which must still be refused.
    station.Choose("CupToggle", "CupList", "CherryCup");
    game.Audio().ClearLog();
    station.OpenPopup();
    EXPECT_EQ(Sounds(game, "ButtonPress"), 1u);
    ASSERT_EQ(game.Dialogs().shown.size(), 1u);
    EXPECT_EQ(game.Dialogs().shown[0].title, "Oops");
    EXPECT_EQ(game.Dialogs().shown[0].text, "You must select a cup and lid first!");
    EXPECT_EQ(game.Dialogs().shown[0].buttons, std::vector<std::string>{"Ok"});
    EXPECT_EQ(station.Popup(), nullptr);
    // The refusal must leave no paint mode behind, or a touch on the cup would paint without a
    // tool having been picked.
    EXPECT_EQ(station.Ctrl().currentPaintMode, PaintMode::None);
}

TEST_F(CupLid, EachToolPaintsOnPressOrOnEveryDragEvent) {
    // The brush and eraser dab once for each drag event, the stamp once for the press, nothing
    // without a tool. Moves are 20 pixels, past the drag threshold from the first.
    const struct {
        const char* tool;  // nullptr: no tool chosen yet
        PaintMode mode;
        uint64_t pressDabs, dragDabs;
    } cases[] = {{nullptr, PaintMode::None, 0, 0},
                 {"BrushTool", PaintMode::Brush, 0, 4},
                 {"StampTool", PaintMode::Stamp, 1, 0},
                 {"EraserTool", PaintMode::Eraser, 0, 4}};
    // Picked once for all cases. The case without a tool has to come first, since a chosen tool
    // stays in hand for the cases after it.
    station.PickCupAndLid();
    for (auto c : cases) {
        if (c.tool) station.UseTool(c.tool);
        EXPECT_EQ(station.Ctrl().currentPaintMode, c.mode);
        // The version counts changes to the paint texture. Taking the difference within a case
        // keeps the dabs of earlier cases out of it.
        const uint64_t before = station.CupPaint().Version();
        game.Input().PressAt(station.OnCup({-60, -100}));
        EXPECT_EQ(station.CupPaint().Version() - before, c.pressDabs) << (c.tool ? c.tool : "none");
        // Four steps give four drag events. The brush goes from 0 to 4 dabs, while the stamp stays
        // at the 1 made by the press.
        game.Input().MoveTo(station.OnCup({-60, 20}), 4);
        game.Input().Release();
        EXPECT_EQ(station.CupPaint().Version() - before, c.pressDabs + c.dragDabs) << (c.tool ? c.tool : "none");
    }
}

TEST_F(CupLid, TheEraserClearsWhatTheBrushPainted) {
    station.PickCupAndLid();
    station.UseTool("BrushTool", "BrushRow/Brush2");
    game.Input().DragTo(station.OnCup({0, -150}), station.OnCup({0, 150}), 10);
    const size_t painted = PaintedPixels(station.CupPaint());
    EXPECT_GT(painted, 72u * 200u);
    // Red is exact, but half an alpha can't be held in a byte: 127 / 255 is 0.498 and 128 / 255 is
    // 0.502. The tolerance of 0.003 admits both.
    const engine::Color c = station.CupPaint().GetPixel(160, 293);
    EXPECT_EQ(c.r, 1);
    EXPECT_NEAR(c.a, 0.5f, 0.003f) << "the default half-transparent red";

    station.UseTool("EraserTool", "EraserRow/Eraser2");
    // Runs 40 further than the brush at both ends, -190 to 190 against -150 to 150, so no rim of
    // the stroke's ends is left. One remaining pixel would fail the test.
    game.Input().DragTo(station.OnCup({0, -190}), station.OnCup({0, 190}), 12);
    EXPECT_EQ(PaintedPixels(station.CupPaint()), 0u);
}

TEST_F(CupLid, PreviousTakesCupLidAndPaintAwayAndTheNextVisitStartsAfresh) {
    station.PickCupAndLid();
    station.UseTool("StampTool");
    game.Input().Tap(std::string("Canvas/Floor/PaintingArea"));
    station.Drink().SavePaintTextures();  // as after a visit to the next station and back
    game.Tap(std::string(CupLidStation::top) + "PreviousButton");
    game.Step();
    EXPECT_EQ(game.Scene(), "MainMenu");
    // These fields are static and would survive the change of scene, so the way back has to empty
    // them or the next visit would begin with the old drink.
    EXPECT_EQ(KivoRoot::lastCupName, "");
    EXPECT_EQ(KivoRoot::lastLidName, "");
    EXPECT_EQ(KivoRoot::lastPaintCupTex, nullptr);
    EXPECT_EQ(KivoRoot::lastPaintLidTex, nullptr);

    game.Settle();
    game.Tap("Canvas/Play/PlayButton");
    game.Step(2);
    ASSERT_EQ(game.Scene(), "CupLidSelect");
    // The station helper is asked again after the scene change, so these checks see the new
    // visit's drink and controller.
    EXPECT_FALSE(station.Drink().hasCupBeenSet());
    EXPECT_FALSE(station.Drink().hasLidBeenSet());
    EXPECT_EQ(PaintedPixels(station.CupPaint()), 0u);
    EXPECT_FALSE(game.Find(std::string(CupLidStation::bottom) + "NextButton")->ActiveSelf());
    // Colour and tool fall back to their starting values too: half-transparent red and no tool.
    EXPECT_EQ(station.Ctrl().currentPaintColor, (engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(station.Ctrl().currentPaintMode, PaintMode::None);
}

TEST_F(CupLid, NextKeepsThePaintedCupForTheNextStation) {
    station.PickCupAndLid();
    station.UseTool("StampTool");
    game.Input().TapAt(station.OnCup({0, 0}));
    // Kept to compare by pointer below: the next station must show this very texture, not another
    // with the same pixels.
    const engine::TexturePtr painted = station.Drink().paintCupImage->GetTexture();
    game.StepSeconds(0.3f);
    game.Tap(std::string(CupLidStation::bottom) + "NextButton");
    game.Step();
    ASSERT_EQ(game.Scene(), "FlavorFill");
    // Fetched from the controller of the new scene, as the drink seen so far belonged to the
    // station just left.
    KivoRoot* drink = SceneController::currentSceneCtrl()->kivoRoot();
    EXPECT_EQ(drink->paintCupImage->GetTexture(), painted);
    EXPECT_GT(PaintedPixels(*painted), 0u);
    EXPECT_EQ(drink->cupImage->GetTexture()->Name(), "Textures/Cups/CherryCup");
}

// Come back to from flavour fill, the station's first picture is the one it was left with: Next in
// its place, the card away, nothing to undo; and nothing slides afterwards.
TEST_F(CupLid, ComeBackToItOpensAsItWasLeft) {
    engine::Element* next = game.Find(std::string(CupLidStation::bottom) + "NextButton");
    // The resting places are noted before anything is chosen, as later they are compared with the
    // station's second load.
    const engine::Vec3 nextAt = next->LocalPosition();
    const float cardAt = game.Find(std::string(CupLidStation::bottom) + "Instruction")->LocalPosition().y;
    station.PickCupAndLid();
    game.Tap(std::string(CupLidStation::bottom) + "NextButton");
    game.Step();
    ASSERT_EQ(game.Scene(), "FlavorFill");

    game.Load("CupLidSelect");  // as the scene change does it, before the first frame is drawn
    // Looked up again, because the earlier pointer led to an element of the scene that has since
    // been replaced.
    next = game.Find(std::string(CupLidStation::bottom) + "NextButton");
    engine::Element* card = game.Find(std::string(CupLidStation::bottom) + "Instruction");
    ASSERT_TRUE(next && card);
    EXPECT_TRUE(next->ActiveInHierarchy());
    EXPECT_EQ(next->LocalPosition(), nextAt);
    EXPECT_FLOAT_EQ(card->LocalPosition().y, cardAt - 2048 * 0.5f);
    // The paint is kept between visits but its history isn't, so there is nothing for undo to take
    // back.
    EXPECT_FALSE(station.Ctrl().undoBtn->Interactable());
    // The positions are checked before a step and again half a second later. The second check
    // would catch a slide that started late from the correct picture.
    game.StepSeconds(0.5f);
    EXPECT_EQ(next->LocalPosition(), nextAt);
    EXPECT_FLOAT_EQ(card->LocalPosition().y, cardAt - 2048 * 0.5f);
}

TEST_F(CupLid, BackKeyClosesListsThenReopensThePopupThenLeaves) {
    station.Choose("CupToggle", "CupList", "CherryCup");
    game.Tap(std::string(CupLidStation::top) + "LidToggle");
    game.StepSeconds(0.6f);
    // First of the back key's stages: an open list takes the key even though a cup has been
    // chosen.
    game.Back();
    game.StepSeconds(0.6f);
    EXPECT_EQ(game.Scene(), "CupLidSelect") << "an open list goes first";
    EXPECT_EQ(game.Find(std::string(CupLidStation::top) + "LidList")->LocalPosition(),
              station.Ctrl().origLidScrollViewPos);
    EXPECT_FALSE(station.Ctrl().lidCategoryToggle->IsOn()) << "the toggle shows the list closed";
    // The lid completes the pair, without which the popup would not open.
    station.Choose("LidToggle", "LidList", "CherryLid");

    station.OpenPopup();
    game.Back();  // inside the popup: closes it and ends painting
    game.StepSeconds(0.6f);
    EXPECT_EQ(station.Popup(), nullptr);
    EXPECT_EQ(station.Ctrl().currentPaintMode, PaintMode::None);
    EXPECT_EQ(game.Scene(), "CupLidSelect") << "the popup took the key";

    // Leaves the popup closed with the stamp in hand. In that state the back key returns to the
    // popup instead of leaving the station.
    station.UseTool("StampTool");
    game.Back();
    game.StepSeconds(0.5f);
    EXPECT_NE(station.Popup(), nullptr) << "a paint mode set: the popup opens again";
    // Closes the reopened popup and drops the tool. The next press then finds no list, popup or
    // paint mode and goes to the menu.
    game.Back();
    game.StepSeconds(0.6f);
    game.Back();
    game.Step();
    EXPECT_EQ(game.Scene(), "MainMenu");
}

TEST_F(CupLid, UndoTakesBackWholeStrokesNewestFirstUpToTwenty) {
    station.PickCupAndLid();
    auto* undo = game.Find(std::string(CupLidStation::top) + "UndoButton")->GetComponent<engine::Button>();
    EXPECT_FALSE(undo->Interactable()) << "nothing to take back yet";

    // Made before a tool is chosen, so it must leave no entry in the history.
    game.Input().DragTo(station.OnCup({-80, -100}), station.OnCup({-80, 100}), 8);  // no tool: no stroke
    station.UseTool("BrushTool");
    const std::vector<uint8_t> bare = station.CupPaint().Data();
    game.Input().DragTo(station.OnCup({-80, -100}), station.OnCup({-80, 100}), 8);
    const std::vector<uint8_t> brushed = station.CupPaint().Data();
    station.UseTool("StampTool");
    // The stamps stand 12 apart, from -120 to 108, so each one changes the texture and makes a
    // stroke of its own.
    for (int i = 0; i < 20; ++i) game.Input().TapAt(station.OnCup({-120.0f + 12 * i, -200}));
    game.Step();
    EXPECT_TRUE(undo->Interactable());

    game.Audio().ClearLog();
    // There are 21 strokes, one with the brush and twenty with the stamp, and the history holds
    // twenty. The oldest, the brush stroke, has dropped out and can't be undone, so the pixels
    // return to brushed and never to bare.
    for (int i = 0; i < 20; ++i) game.Tap(std::string(CupLidStation::top) + "UndoButton");
    EXPECT_EQ(Sounds(game, "Undo"), 20u);
    EXPECT_EQ(station.CupPaint().Data(), brushed) << "the twenty stamps are gone, newest first";
    // The button's state is read after a step, here as after the stamps above.
    game.Step();
    EXPECT_FALSE(undo->Interactable()) << "the brush stroke was the twenty-first from the end";
    EXPECT_NE(station.CupPaint().Data(), bare);
}

TEST_F(CupLid, UndoOfABrushStrokeTakesItBackWhole) {
    station.PickCupAndLid();
    station.UseTool("BrushTool");
    const std::vector<uint8_t> bare = station.CupPaint().Data();
    // Fifteen moves make many dabs, yet from press to release they form one stroke. A single undo
    // must bring back every byte.
    game.Input().DragTo(station.OnCup({-100, -200}), station.OnCup({100, 250}), 15);
    EXPECT_NE(station.CupPaint().Data(), bare);
    game.Tap(std::string(CupLidStation::top) + "UndoButton");
    EXPECT_EQ(station.CupPaint().Data(), bare);
    EXPECT_EQ(station.Ctrl().paintHistory().StrokeCount(), 0u);
}

// Once the popup has closed, the paint button shows what touching the drink will do: the tool in
// a ring of the paint's colour (plain white for the eraser); with no tool set it shows nothing.
TEST_F(CupLid, ThePaintButtonShowsTheToolInHandAndItsColour) {
    const std::string badge = std::string(CupLidStation::top) + "PaintButton/ToolBadge";
    // The three helpers look the badge up anew at each call. The tool and ring helpers use what
    // they find unchecked, so the test first asserts that the badge is shown.
    auto shown = [&] { return game.Find(badge)->ActiveInHierarchy(); };
    auto tool = [&] { return game.Find(badge + "/Tool")->GetComponent<engine::Image>()->GetTexture()->Name(); };
    auto ring = [&] { return game.Find(badge + "/Colour")->GetComponent<engine::Image>()->GetColor(); };
    station.PickCupAndLid();
    EXPECT_FALSE(shown());

    station.UseTool("StampTool");
    ASSERT_TRUE(shown());
    EXPECT_EQ(tool(), "Textures/Paint/StampTool");
    const engine::Color paint = station.Ctrl().currentPaintColor;
    // The ring takes the paint's colour but is opaque: paint of {1, 0, 0, 0.5} gives a ring of {1,
    // 0, 0, 1}.
    EXPECT_EQ(ring(), (engine::Color{paint.r, paint.g, paint.b, 1}));

    station.UseTool("EraserTool");
    EXPECT_EQ(tool(), "Textures/Paint/EraserTool");
    EXPECT_EQ(ring(), engine::Color::White());

    station.OpenPopup();
    // Leaving the popup by the back key ends painting, so the stale eraser badge has to go as
    // well.
    game.Back();  // cancels painting
    game.Step();
    EXPECT_FALSE(shown());
}
