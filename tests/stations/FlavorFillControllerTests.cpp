/*
 * Checks the machine that pours flavoured layers into the cup: choosing a flavour unlocks the
 * handle, a full pull pours layer after layer, and a full drink ends the pouring and brings in the
 * button to the next station. The fixture writes cup and lid into KivoRoot's static memory before
 * StartFlavorFill builds the station, then keeps the returned controller for reading positions,
 * colours and angles. Pull presses and drags without letting go, so a test steps time to pour and
 * releases the finger itself.
 */
#include <gtest/gtest.h>

#include "FlavorFillStation.h"
#include "GameHarness.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureImage.h"
#include "drink/GameplayExtensions.h"
#include "stations/FlavorFillController.h"
#include "support/AudioManager.h"

using namespace kivo;

namespace {
const std::string top = "Canvas/SafeArea/TopBar/";
const std::string handlePath = "Canvas/Machine/Handle";

// The station as the cup and lid station leaves it: a cup and a lid on the drink.
struct FlavorFill : ::testing::Test {
    GameHarness game;
    FlavorFillController* ctrl = nullptr;
    engine::Vec2 pressedAt;

    void SetUp() override {
        auto empty = [] { return std::vector<std::unique_ptr<engine::Element>>{}; };
        game.Eng().Scenes().Register("CleaningMinigame", empty);
        KivoRoot::lastCupName = "LemonCup";
        KivoRoot::lastLidName = "CherryLid";
        ctrl = StartFlavorFill(game);
        game.Audio().ClearLog();
    }
    KivoRoot* Drink() { return ctrl->kivoRoot(); }
    // Each layer is one child of the filling root, and a layer still rising is counted too.
    size_t Layers() { return Drink()->fillingRootTrans->ChildCount(); }
    float HandleAngle() { return ctrl->machineHandleImage->Owner().LocalEulerAngles().z; }
    engine::Vec3 StreamPos() { return ctrl->machineStreamBaseImage->Owner().LocalPosition(); }
    // A stopped source counts as no music, whatever clip name is still set, and gives an empty
    // string.
    std::string Music() {
        auto* audio = AudioManager::instance();
        return audio->musicSource()->IsPlaying() ? audio->musicClipName() : "";
    }
    // A colour as the drink memory gives it back: rounded to seven digits.
    static engine::Color Remembered(engine::Color c) {
        using GlobalExtensions::GameplayExtensions;
        return GameplayExtensions::ToColor(GameplayExtensions::ToJSON(c));
    }
    size_t Played(const std::string& clip) {
        size_t n = 0;
        for (auto& play : game.Audio().Log()) n += play.clipName == "Audio/" + clip;
        return n;
    }
    // Each tap is followed by 0.6 seconds, the first for the list to slide in, the second for it
    // to slide away.
    void ChooseStock(const std::string& name) {
        game.Tap(top + "FlavorButton");
        game.StepSeconds(0.6f);
        game.Tap(top + "FlavorPanel/Viewport/Content/" + name);
        game.StepSeconds(0.6f);
    }
    // Puts the finger on the handle, starts the drag just past the threshold, then pulls down by
    // `pixels` from where the drag began, and keeps holding.
    void Pull(float pixels) {
        // Screen y grows upwards here, so pulling down lowers it. The first 11 pixels only begin
        // the drag and do not count: Pull(80) ends 91 pixels below the press but turns the handle
        // by 80 pixels' worth.
        pressedAt = game.Input().ScreenPointOf(handlePath);
        game.Input().PressAt(pressedAt);
        game.Input().MoveTo(pressedAt + engine::Vec2{0, -11});
        game.Input().MoveTo(pressedAt + engine::Vec2{0, -11 - pixels}, 4);
    }
};
}  // namespace

TEST_F(FlavorFill, StartsIdleWithTheListHiddenAndTheStockFlavoursLoaded) {
    EXPECT_EQ(Music(), "MachineOffLoop");
    EXPECT_FALSE(ctrl->isFlavorScrollVisible);
    EXPECT_EQ(ctrl->origFlavorScrollViewPos, ctrl->flavorScrollViewTrans->LocalPosition());
    EXPECT_GE(ctrl->flavorNameToColorDict.size(), 10u);
    EXPECT_FALSE(ctrl->nextBtn->Owner().ActiveSelf());
    EXPECT_TRUE(Drink()->hasCupBeenSet());
    // The custom flavour control leads the list, the stock flavours follow in file order.
    engine::Element* content = ctrl->flavorScrollContentTrans;
    ASSERT_EQ(content->ChildCount(), ctrl->flavorNameToColorDict.size() + 1);
    EXPECT_EQ(content->Child(0)->Name(), "MyFlavor");
    EXPECT_EQ(content->Child(1)->Name(), "Cherry");
}

// Until a flavour is chosen the flavour button breathes to invite the tap, and a pull on the
// handle only makes it wobble against its stop with a "not yet" sound: it does not turn, pour or
// start the machine. The first flavour stops the invitation.
TEST_F(FlavorFill, BeforeAFlavourTheButtonInvitesAndTheHandleOnlyWobbles) {
    engine::Element& button = *game.Find(top + "FlavorButton");
    game.StepSeconds(0.6f);
    EXPECT_GT(button.LocalScale().x, 1.02f) << "the flavour button breathes";

    // 80 pixels would be a full pull once a flavour is chosen, so the machine stays still because
    // of the missing flavour and not because of a short pull.
    Pull(80);
    EXPECT_EQ(Played("HandleLocked"), 1u);
    game.StepSeconds(0.1f);
    EXPECT_NE(HandleAngle(), 0) << "the handle wobbles";
    game.StepSeconds(1);
    EXPECT_EQ(HandleAngle(), 0) << "and comes to rest, not pulled";
    EXPECT_EQ(Played("MachineLever"), 0u);
    EXPECT_EQ(Music(), "MachineOffLoop");
    EXPECT_EQ(Layers(), 0u);
    game.Input().Release();
    game.StepSeconds(0.6f);
    EXPECT_EQ(StreamPos(), FlavorFillController::streamAwayPos);

    ChooseStock("Cherry");
    EXPECT_EQ(button.LocalScale().x, 1) << "chosen: the button is still";
    game.StepSeconds(1);
    EXPECT_EQ(button.LocalScale().x, 1);
    game.Audio().ClearLog();
    Pull(80);
    EXPECT_EQ(Played("HandleLocked"), 0u);
    EXPECT_EQ(Played("MachineLever"), 1u);
    game.Input().Release();
}

TEST(FlavorFillHandle, OnlyTheFullPullPours) {
    // The handle turns half a degree per pixel, down from 360: 40 pixels give 360 - 20 = 340, and
    // 59 give 330.5. It stops at 330, which 60 pixels reach and 300 cannot pass, and an upward
    // pull of 80 leaves it at 0. Only 330 pours, so 59 pixels are not enough.
    const struct { float pixels; float angle; bool pours; } cases[] = {
        {40, 340, false}, {59, 330.5f, false}, {60, 330, true}, {300, 330, true}, {-80, 0, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.pixels);
        GameHarness game;
        auto* station = StartFlavorFill(game);
        // A flavour has to be set first, or the handle would stay locked.
        station->ChangeFlavor(nullptr, {1, 0, 0, 1}, "");
        game.Audio().ClearLog();
        const engine::Vec2 at = game.Input().ScreenPointOf(handlePath);
        game.Input().PressAt(at);
        game.Input().MoveTo(at + engine::Vec2{0, -11});
        EXPECT_EQ(AudioManager::instance()->musicClipName(), "MachineOnLoop") << "from the drag's start";
        game.Input().MoveTo(at + engine::Vec2{0, -11 - c.pixels}, 4);
        EXPECT_NEAR(station->machineHandleImage->Owner().LocalEulerAngles().z, c.angle, 1e-3f);
        game.StepSeconds(0.3f);
        EXPECT_EQ(station->kivoRoot()->fillingRootTrans->ChildCount() > 0, c.pours);
        // The lever sounds once per drag whether or not the pull goes far enough to pour.
        size_t levers = 0;
        for (auto& play : game.Audio().Log()) levers += play.clipName == "Audio/MachineLever";
        EXPECT_EQ(levers, 1u);
    }
}

TEST_F(FlavorFill, HoldingTheFullPullPoursUntilFullAndThenTheMachineStopsAndNextSlidesIn) {
    ChooseStock("Cherry");
    const engine::Vec3 instructionAt = ctrl->instructionImage->Owner().LocalPosition();
    const engine::Vec3 nextAt = ctrl->nextBtn->Owner().LocalPosition();
    Pull(80);
    EXPECT_EQ(Music(), "MachineOnLoop");
    // A step is 1/60 second. The loop gives up after 1800 of them, 30 seconds, so that a drink
    // that does not fill fails the assertion and does not hang the test. Twenty layers take 10
    // seconds, and two frames of tolerance per layer allow about 0.67 seconds either way.
    int frames = 0;
    float lowest = 0, highest = -1000;
    while (!Drink()->isFull() && frames < 60 * 30) {
        game.Step();
        ++frames;
        // The frame that fills the drink is left out, because pouring ends in it and the range
        // below applies to a running stream.
        if (!Drink()->isFull()) {
            lowest = std::min(lowest, StreamPos().y);
            highest = std::max(highest, StreamPos().y);
        }
    }
    ASSERT_TRUE(Drink()->isFull());
    // Twenty layers of half a second each, one after another.
    EXPECT_NEAR(frames / 60.0f, 20 * 0.5f, 20 * 2 / 60.0f);
    EXPECT_EQ(Layers(), 20u);
    EXPECT_EQ(engine::JsonRead(KivoRoot::lastFillingJson)->size(), 20u);
    // Twenty layers of one flavour give one colour, since repeats are dropped.
    EXPECT_EQ(KivoRoot::GetLastUniqueColors(), (std::vector<engine::Color>{Remembered(ctrl->flavorNameToColorDict["Cherry"])}));
    // The stream scrolled down and jumped back up by one period, never far from its window.
    EXPECT_GE(lowest, FlavorFillController::streamWrapBelow);
    EXPECT_LE(highest, FlavorFillController::streamWrapBelow + FlavorFillController::streamPeriod);

    // In the very frame the drink became full.
    EXPECT_EQ(Music(), "MachineOffLoop");
    EXPECT_TRUE(ctrl->nextBtn->Owner().ActiveSelf());
    // The button appears 1536 units to the right of its place and has arrived 0.3 seconds later.
    EXPECT_EQ(ctrl->nextBtn->Owner().LocalPosition(), (nextAt + engine::Vec3{1536, 0, 0}));
    game.StepSeconds(0.3f);
    EXPECT_EQ(ctrl->nextBtn->Owner().LocalPosition(), nextAt);
    EXPECT_EQ(ctrl->instructionImage->Owner().LocalPosition(), (instructionAt - engine::Vec3{0, 1024, 0}));
    game.StepSeconds(0.3f);
    EXPECT_EQ(HandleAngle(), 0) << "sprang back although still held";
    EXPECT_EQ(StreamPos(), FlavorFillController::streamAwayPos);

    // Full: the handle no longer reacts, the drink takes no more.
    game.Input().Release();
    game.Audio().ClearLog();
    // Not even the locked sound is heard: a full drink ignores the handle altogether, unlike one
    // without a flavour.
    Pull(80);
    game.StepSeconds(1);
    EXPECT_EQ(HandleAngle(), 0);
    EXPECT_TRUE(game.Audio().Log().empty());
    EXPECT_EQ(Layers(), 20u);
    game.Input().Release();

    game.Tap("Canvas/SafeArea/BottomBar/NextButton");
    game.Step();
    EXPECT_EQ(game.Scene(), "CleaningMinigame");
    EXPECT_EQ(Played("ButtonPress"), 1u);
    EXPECT_FALSE(AudioManager::instance()->musicSource()->IsPlaying()) << "leaving stops the machine";
}

TEST_F(FlavorFill, ReleasingHalfwayStopsTheMachineAndLetsTheRisingLayerFinish) {
    ChooseStock("Lime");
    Pull(80);
    // At half a second per layer, two are done after 1.0 seconds and the third is about 0.2
    // seconds into its rise.
    game.StepSeconds(1.2f);  // the third layer is rising
    ASSERT_TRUE(Drink()->isFilling);
    const size_t layers = Layers();
    // Taken during the rise and compared after it: the height already counts the rising layer, so
    // finishing that layer adds nothing.
    const float height = Drink()->currentSnowHeight;
    game.Input().Release();
    EXPECT_EQ(Music(), "MachineOffLoop");
    game.StepSeconds(0.25f);
    // The full pull is 330 and a handle at rest reads 0, not 360, so a value in between shows it
    // springing back gradually.
    EXPECT_GT(HandleAngle(), 330);
    EXPECT_LT(HandleAngle(), 359);
    game.StepSeconds(0.3f);
    EXPECT_EQ(HandleAngle(), 0);
    EXPECT_EQ(StreamPos(), FlavorFillController::streamAwayPos);
    EXPECT_FALSE(Drink()->isFilling) << "the rising layer reached its place";
    game.StepSeconds(1);
    EXPECT_EQ(Layers(), layers);
    EXPECT_EQ(Drink()->currentSnowHeight, height);
    EXPECT_FALSE(ctrl->nextBtn->Owner().ActiveSelf());
}

TEST_F(FlavorFill, ANewFlavourWhilePouringColoursTheNextLayer) {
    ChooseStock("Cherry");
    const engine::Color cherry = ctrl->flavorNameToColorDict["Cherry"];
    const engine::Color mint{0.2f, 1, 0.6f, 1};
    Pull(80);
    game.StepSeconds(0.2f);
    ASSERT_EQ(Layers(), 1u);
    // Comes 0.2 seconds into the first layer's rise; the second layer starts at about 0.5 seconds
    // and is the first to take the new colour.
    ctrl->ChangeFlavor(nullptr, mint, "Mint");
    game.StepSeconds(0.4f);
    ASSERT_EQ(Layers(), 2u);
    auto colourOf = [&](size_t i) {
        return Drink()->fillingRootTrans->Child(i)->GetComponent<engine::TextureImage>()->GetColor();
    };
    // New layers go in at the front of the children, so child 0 is the newest and child 1 the one
    // that was rising.
    EXPECT_EQ(colourOf(1), cherry) << "the layer that was rising keeps its colour";
    EXPECT_EQ(colourOf(0), mint);
    EXPECT_EQ(KivoRoot::GetLastUniqueColors(), (std::vector<engine::Color>{Remembered(cherry), Remembered(mint)}));
    game.Input().Release();
}

TEST_F(FlavorFill, StockFlavoursShowTheirPictureUntintedAndCustomOnesTheirNameAndColour) {
    ChooseStock("Apple");
    EXPECT_FALSE(ctrl->isFlavorScrollVisible) << "a choice closes the list";
    EXPECT_EQ(ctrl->flavorCategoryButton->GetTexture()->Name(), "Textures/Flavors/Apple");
    EXPECT_EQ(ctrl->flavorCategoryButton->GetColor(), engine::Color::White());
    EXPECT_EQ(ctrl->flavorNameText->GetText(), "");
    EXPECT_EQ(ctrl->machineFlavorImage->GetColor(), ctrl->flavorNameToColorDict["Apple"]);

    const engine::Color teal{0, 0.5f, 0.5f, 1};
    engine::TexturePtr snow = game.Eng().Res().LoadTexture("Textures/FlavorFill/Snow2");
    // The name decides the button's tint: without a name the picture is shown in white, untinted,
    // and with one it takes the flavour's colour. The machine parts take the colour in both cases.
    const struct { const char* name; engine::Color button; } cases[] = {{"", engine::Color::White()}, {"Sea Foam", teal}};
    for (auto c : cases) {
        ctrl->ChangeFlavor(snow, teal, c.name);
        EXPECT_EQ(ctrl->flavorCategoryButton->GetTexture(), snow);
        EXPECT_EQ(ctrl->flavorCategoryButton->GetColor(), c.button) << c.name;
        EXPECT_EQ(ctrl->flavorNameText->GetText(), c.name);
        for (engine::Image* machine : {ctrl->machineFlavorImage, ctrl->machineStreamBaseImage, ctrl->machineStreamDupeImage})
            EXPECT_EQ(machine->GetColor(), teal) << c.name;
    }
}

TEST_F(FlavorFill, BackClosesTheListFirstThenEmptiesTheDrinkAndReturnsToTheCupStation) {
    game.Eng().Scenes().Register("CupLidSelect", [] { return std::vector<std::unique_ptr<engine::Element>>{}; });
    ChooseStock("Orange");
    Pull(80);
    // Long enough for at least one layer, so that there is a filling to forget; the assertion
    // makes sure of it before the empty array is expected.
    game.StepSeconds(0.7f);
    game.Input().Release();
    ASSERT_NE(KivoRoot::lastFillingJson, "[]");

    game.Tap(top + "FlavorButton");
    game.StepSeconds(0.6f);
    game.Audio().ClearLog();
    game.Back();
    EXPECT_FALSE(ctrl->isFlavorScrollVisible);
    EXPECT_EQ(game.Scene(), "FlavorFill");
    EXPECT_EQ(Played("ButtonPress"), 1u);
    game.StepSeconds(0.6f);
    EXPECT_EQ(ctrl->flavorScrollViewTrans->LocalPosition(), ctrl->origFlavorScrollViewPos);

    game.Back();
    game.Step();
    EXPECT_EQ(game.Scene(), "CupLidSelect");
    EXPECT_EQ(KivoRoot::lastFillingJson, "[]");
    EXPECT_EQ(KivoRoot::lastCupName, "LemonCup") << "only the filling is forgotten";
    EXPECT_FALSE(AudioManager::instance()->musicSource()->IsPlaying());
}

TEST_F(FlavorFill, ARebuiltFullDrinkIgnoresTheHandle) {
    // Builds an array of twenty strings, with a comma before each but the first. Twenty layers are
    // a full drink, so the station starts out full without a pour.
    KivoRoot::lastFillingJson = "[";
    for (int i = 0; i < 20; ++i) KivoRoot::lastFillingJson += std::string(i ? "," : "") + "\"[1,0,0,1]\"";
    KivoRoot::lastFillingJson += "]";
    // Loads the station again from the new memory. The controller from SetUp belongs to the
    // earlier load, so the pointer is replaced.
    ctrl = StartFlavorFill(game);
    EXPECT_EQ(Layers(), 20u);
    EXPECT_TRUE(Drink()->isFull());
    // With a flavour set, the full drink is what holds the handle still, not a missing choice.
    ctrl->ChangeFlavor(nullptr, {0, 0, 1, 1}, "");
    game.Audio().ClearLog();
    Pull(80);
    game.StepSeconds(0.5f);
    EXPECT_EQ(HandleAngle(), 0);
    EXPECT_EQ(Layers(), 20u);
    game.Input().Release();
}
