/*
 * Checks the popup in which a player mixes a flavour, and what of it reaches the fill station. The
 * fixture gets there by taps; the tests then move sliders, tap icons or type on a headless
 * keyboard. Changes first show in the popup's own preview and label. The close button hands
 * picture, colour and name to the station, while the back key hands over nothing. Typed text
 * reaches the label on a later frame, so a step comes between typing and reading. Closing destroys
 * the popup, so values needed afterwards are copied out first.
 */
#include <gtest/gtest.h>

#include "FlavorFillStation.h"
#include "GameHarness.h"
#include "app/GlobalObject.h"
#include "platform/data/Utf8Text.h"
#include "platform/services/HeadlessKeyboard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureImage.h"
#include "scenes/FlavorFillScene.h"
#include "stations/FlavorFillController.h"
#include "stations/MyFlavorController.h"

using namespace kivo;

namespace {
const std::string popupPath = "Canvas/MyFlavorPopup";

// The custom flavour popup, opened from the flavour list as a player opens it.
struct MyFlavor : ::testing::Test {
    // The harness owns the running game; the two pointers below only look into it. After Close the
    // popup pointer must not be used, while the station stays valid because its scene is still
    // loaded.
    GameHarness game;
    FlavorFillController* station = nullptr;
    MyFlavorController* popup = nullptr;

    // The waits let the flavour list and then the popup finish opening, so that the next tap or
    // lookup finds its target.
    void SetUp() override {
        station = StartFlavorFill(game);
        game.Tap("Canvas/SafeArea/TopBar/FlavorButton");
        game.StepSeconds(0.6f);
        game.Tap("Canvas/SafeArea/TopBar/FlavorPanel/Viewport/Content/MyFlavor");
        game.StepSeconds(0.5f);
        popup = game.Find(popupPath)->GetComponent<MyFlavorController>();
    }
    // The cast is to a reference, so a game running with another kind of keyboard would throw
    // std::bad_cast here instead of giving a null pointer.
    engine::HeadlessKeyboard& Keyboard() {
        return dynamic_cast<engine::HeadlessKeyboard&>(game.Eng().GetService<engine::OnScreenKeyboard>());
    }
    // Works out the colour the popup should show for two slider values. The luminosity slider runs
    // against HSL lightness: 0 gives lightness 1, which is white, 1 gives black, and 0.5 with hue
    // 0 gives pure red. Alpha is set to 1 so that whole colours can be compared.
    engine::Color Mixed(float hue, float luminosity) {
        engine::Color c = GlobalObject::HSL2RGB(hue, 1, 1 - luminosity);
        c.a = 1;
        return c;
    }
    void Close() {
        game.Tap(popupPath + "/Panel/CloseButton");
        game.StepSeconds(0.6f);
    }
};
}  // namespace

TEST_F(MyFlavor, OpensOverTheStationWithTheListClosedAndKnowsItsStation) {
    EXPECT_FALSE(station->isFlavorScrollVisible);
    EXPECT_EQ(popup->flavorFillCtrl, station);
    EXPECT_TRUE(PopupController::popupShown);
    // Icon i stands for texture i, so the two counts have to agree.
    EXPECT_EQ(popup->snowTexList.size(), popup->iconRootTrans->ChildCount());
    EXPECT_GE(popup->snowTexList.size(), 4u);
}

TEST_F(MyFlavor, SlidersTintThePreviewAtOnceAndTheMachineOnlyOnClosing) {
    const engine::Color machineBefore = station->machineFlavorImage->GetColor();
    // Dragged by a finger to the track's far left end: red.
    const std::string hue = popupPath + "/Panel/HueSlider";
    // The drag ends 600 units left of where it starts, past the end of the track, so the value has
    // to be held at exactly 0.
    game.Input().DragTo(hue, game.Input().ScreenPointOf(hue) - engine::Vec2{600, 0});
    EXPECT_EQ(popup->hueSlider->Value(), 0);
    EXPECT_EQ(popup->snowImage->GetColor(), Mixed(0, popup->luminositySlider->Value()));
    // SetValue brings the preview up to date without a frame step. The same literal goes to Mixed,
    // so both sides do the same arithmetic and can be compared exactly.
    popup->hueSlider->SetValue(0.33333334f);
    EXPECT_EQ(popup->snowImage->GetColor(), Mixed(0.33333334f, popup->luminositySlider->Value()));
    popup->luminositySlider->SetValue(0.25f);
    EXPECT_EQ(popup->snowImage->GetColor(), Mixed(0.33333334f, 0.25f));
    EXPECT_EQ(station->machineFlavorImage->GetColor(), machineBefore);
    Close();
    EXPECT_EQ(game.Find(popupPath), nullptr);
    EXPECT_EQ(station->machineFlavorImage->GetColor(), Mixed(0.33333334f, 0.25f));
    EXPECT_TRUE(station->hasFlavorBeenSelected);
}

// At saturation 1 the colour spread is 1 - |2L - 1|, which is 0 for lightness 1 and for lightness
// 0, so the hue drops out at both ends.
TEST(MyFlavorLuminosity, NoLuminosityIsWhiteAndFullLuminosityBlackWhateverTheHue) {
    const struct { float hue; float luminosity; engine::Color handed; } cases[] = {
        {0.0f, 0, engine::Color::White()}, {0.6f, 0, engine::Color::White()},
        {0.2f, 1, engine::Color::Black()}, {0.95f, 1, engine::Color::Black()}};
    for (auto c : cases) {
        SCOPED_TRACE(c.hue);
        // Each case gets a game of its own, so no colour handed over by an earlier case can
        // satisfy the check.
        GameHarness game;
        auto* station = StartFlavorFill(game);
        engine::Element* e = game.Eng().Instantiate(myFlavorPopupPrefabPath, &station->mainCanvas->Owner());
        auto* popup = e->GetComponent<MyFlavorController>();
        // The popup is created directly from its prefab, not through the flavour list, so the
        // station it reports to is set by hand before closing.
        popup->flavorFillCtrl = station;
        popup->hueSlider->SetValue(c.hue);
        popup->luminositySlider->SetValue(c.luminosity);
        EXPECT_EQ(popup->snowImage->GetColor(), c.handed);
        popup->CloseClick();
        EXPECT_EQ(station->machineStreamBaseImage->GetColor(), c.handed);
    }
}

// Icons count from 0, so Icon2 is the third one and takes the third texture. The loop also checks
// that the other outlines are off, so the first icon must have lost its own.
TEST_F(MyFlavor, TappingAnIconShowsItsPictureAndMovesTheOutlineToIt) {
    game.Tap(popupPath + "/Panel/Icons/Icon2");
    EXPECT_EQ(popup->snowImage->GetTexture(), popup->snowTexList[2]);
    for (size_t i = 0; i < popup->iconRootTrans->ChildCount(); ++i)
        EXPECT_EQ(popup->iconRootTrans->Child(i)->GetComponent<engine::Outline>()->Enabled(), i == 2) << i;
    const engine::TexturePtr third = popup->snowTexList[2];
    Close();
    EXPECT_EQ(station->flavorCategoryButton->GetTexture(), third);
}

TEST_F(MyFlavor, TheNameFollowsTheTypingAndGoesToTheStationWithTheColour) {
    // The limit belongs to the shared keyboard, so the popup has to set its own each time it opens
    // the keyboard; a leftover 10 would otherwise cut flavour names.
    Keyboard().SetCharacterLimit(10);  // as a high-score name entry may leave it
    game.Tap(popupPath + "/Panel/NameField");
    ASSERT_EQ(Keyboard().opened.size(), 1u);
    EXPECT_EQ(Keyboard().opened[0].initialText, "");
    EXPECT_EQ(Keyboard().opened[0].kind, engine::KeyboardKind::AsciiCapable);
    EXPECT_EQ(Keyboard().opened[0].placeholder, "My Flavor");
    EXPECT_EQ(Keyboard().CharacterLimit(), MyFlavorController::nameCharacterLimit);
    game.Step();
    EXPECT_EQ(popup->nameText->GetText(), "") << "empty as soon as the keyboard shows";
    Keyboard().TypeText("Mi");
    game.Step();
    EXPECT_EQ(popup->nameText->GetText(), "Mi");
    Keyboard().TypeText("nt");
    game.Step();
    EXPECT_EQ(popup->nameText->GetText(), "Mint");
    // opened records each request for the keyboard, so an unchanged size shows that the second tap
    // asked for nothing.
    game.Tap(popupPath + "/Panel/NameField");
    EXPECT_EQ(Keyboard().opened.size(), 1u) << "a tap while the keyboard is up does nothing";
    Keyboard().Submit();
    game.Step();
    EXPECT_EQ(popup->nameText->GetText(), "Mint") << "the label keeps the last text";

    popup->hueSlider->SetValue(0.5f);
    const engine::Color mixed = Mixed(0.5f, popup->luminositySlider->Value());
    Close();
    EXPECT_EQ(station->flavorNameText->GetText(), "Mint");
    // The category button takes the mixed colour because there is a name; with an empty name it
    // stays white, as the next test shows.
    EXPECT_EQ(station->flavorCategoryButton->GetColor(), mixed);
}

TEST_F(MyFlavor, TheNameFieldStartsOverEachTimeAndAnEmptyNameLeavesTheButtonWhite) {
    game.Tap(popupPath + "/Panel/NameField");
    Keyboard().TypeText("Berry");
    Keyboard().Submit();
    game.Step();
    game.Tap(popupPath + "/Panel/NameField");
    game.Step();
    EXPECT_EQ(Keyboard().opened.size(), 2u);
    EXPECT_EQ(popup->nameText->GetText(), "") << "the earlier name is gone";
    // Cancelling does not bring Berry back: the label was emptied when the keyboard opened and
    // stays so.
    Keyboard().Cancel();
    game.Step();
    EXPECT_EQ(popup->nameText->GetText(), "");
    Close();
    EXPECT_EQ(station->flavorNameText->GetText(), "");
    EXPECT_EQ(station->flavorCategoryButton->GetColor(), engine::Color::White());
    EXPECT_NE(station->machineFlavorImage->GetColor(), engine::Color::White()) << "the machine pours the mix";
}

// Nothing is touched before closing, so the popup's starting values must already be a complete
// flavour. Its name is not empty, which is why the button is expected in the mixed colour and not
// in white.
TEST_F(MyFlavor, ClosingAtOnceHandsOverWhatTheTemplateShows) {
    const engine::TexturePtr picture = popup->snowImage->GetTexture();
    const engine::Color colour = Mixed(popup->hueSlider->Value(), popup->luminositySlider->Value());
    const std::string name = popup->nameText->GetText();
    EXPECT_EQ(picture, popup->snowTexList[0]);
    EXPECT_FALSE(name.empty());
    Close();
    EXPECT_EQ(station->flavorCategoryButton->GetTexture(), picture);
    EXPECT_EQ(station->machineFlavorImage->GetColor(), colour);
    EXPECT_EQ(station->flavorCategoryButton->GetColor(), colour);
    EXPECT_EQ(station->flavorNameText->GetText(), name);
}

TEST_F(MyFlavor, BackClosesThePopupAndLeavesTheStationAsItWas) {
    // The hue is moved first so that there is a change to throw away; without it an unwanted
    // handover would be harder to notice.
    popup->hueSlider->SetValue(0.7f);
    game.Back();
    game.StepSeconds(0.6f);
    EXPECT_EQ(game.Find(popupPath), nullptr);
    EXPECT_FALSE(PopupController::popupShown);
    EXPECT_EQ(game.Scene(), "FlavorFill") << "the station did not take the key as Previous";
    EXPECT_FALSE(station->hasFlavorBeenSelected);
    EXPECT_EQ(station->machineFlavorImage->GetColor(), engine::Color::White());
    EXPECT_EQ(station->flavorCategoryButton->GetTexture()->Name(), "Textures/FlavorFill/ChooseFlavor");
}

TEST_F(MyFlavor, LongAndUnusualNamesStayInsideTheirLabels) {
    // The names cover a text that is too long, one with emoji, accents, Hebrew and Chinese, and
    // one with bytes that are not valid UTF-8. The second literal is split before "chte" because a
    // hex escape takes in as many hex digits as follow, and c is one.
    const std::string names[] = {
        "Super Mega Ultra Strawberry Banana Blueberry Watermelon Surprise",
        "\xF0\x9F\x8D\x93\xF0\x9F\x8D\x8C Fr\xC3\xBC" "chte \xE2\x9D\x84 \xD7\xA9\xD7\x9C\xD7\x92 \xE9\x9B\xAA",
        "Bad\xFF\xFE bytes \xC3",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        game.Tap(popupPath + "/Panel/NameField");
        Keyboard().TypeText(name);
        game.Step();
        // Bytes that are no characters arrive as U+FFFD; a long name keeps its first characters.
        const std::string shown =
            engine::Utf8Text::CutToCharacters(engine::Utf8Text::Clean(name), MyFlavorController::nameCharacterLimit);
        EXPECT_EQ(popup->nameText->GetText(), shown);
        EXPECT_LE(popup->nameText->RenderedSize().x, popup->nameText->Owner().Size().x);
        Keyboard().Submit();
        game.Step();
        // The station is called directly here, so the popup stays open and the loop can go on to
        // the next name.
        station->ChangeFlavor(nullptr, {1, 0, 0, 1}, popup->nameText->GetText());
        game.Step();
        EXPECT_EQ(station->flavorNameText->GetText(), shown);
        EXPECT_LE(station->flavorNameText->RenderedSize().x, station->flavorNameText->Owner().Size().x);
    }
}

// A megabyte typed (or pasted) keeps the limit's characters, counted as characters, not bytes.
TEST_F(MyFlavor, ANameKeepsToItsLimitInCharacters) {
    // The first case types 1,048,576 one-byte letters, the second 100 emoji of four bytes each. A
    // limit counted in bytes would keep only a quarter of the emoji expected. The lambdas build
    // their strings in a loop because std::string's repeat constructor takes a single char only.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(1 << 20, 'a'), std::string(MyFlavorController::nameCharacterLimit, 'a')},
        {[] { std::string s; for (int i = 0; i < 100; ++i) s += "\xF0\x9F\x8D\x93"; return s; }(),
         [] { std::string s; for (int i = 0; i < MyFlavorController::nameCharacterLimit; ++i) s += "\xF0\x9F\x8D\x93"; return s; }()},
    };
    for (const auto& [typed, kept] : cases) {
        game.Tap(popupPath + "/Panel/NameField");
        Keyboard().TypeText(typed);
        game.Step();
        EXPECT_EQ(popup->nameText->GetText(), kept);
        Keyboard().Submit();
        game.Step();
    }
    Close();
    // The emoji case ran last, so its name is the one in the label when the popup closes.
    EXPECT_EQ(station->flavorNameText->GetText(), cases[1].second) << "and so does the station";
}

TEST_F(MyFlavor, AKeyboardStillOpenWhenThePopupGoesIsClosed) {
    game.Tap(popupPath + "/Panel/NameField");
    Keyboard().TypeText("Half");
    // This frame carries the typed text into the label; the keyboard is never submitted, so that
    // is the text the station gets.
    game.Step();
    Close();
    EXPECT_FALSE(Keyboard().IsVisible());
    EXPECT_EQ(station->flavorNameText->GetText(), "Half");
}
