/*
 * Checks the paint popup of the cup and lid station: its colour sliders, its three tools with
 * their rows of shapes, and what it passes to the station. The fixture picks a cup and a lid and
 * opens the popup before each test. Tool, shape and brush take effect in the station controller at
 * the tap, but the colour is handed over only by the close button. Each opening creates a new
 * popup, so the pointer has to be fetched again after a reopening.
 */
#include <gtest/gtest.h>

#include "ScreenGeometry.h"
#include "StationFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

using namespace kivo;
using PaintMode = CupLidSelectController::PaintMode;

namespace {

// Allows each channel a difference of 0.00001, since the colours come out of floating point
// mixing. The checks do not stop the test, so one failure reports all the channels that differ.
void ExpectColor(engine::Color actual, engine::Color expected, const std::string& what = "") {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

struct PaintPopup : ::testing::Test {
    PaintPopup() {
        station.PickCupAndLid();
        station.OpenPopup();
        popup = station.Popup();
    }
    // Inside this fixture the plain name popup means the controller pointer, so the path prefix
    // has to be named through CupLidStation.
    std::string At(const std::string& path) { return std::string(CupLidStation::popup) + path; }
    engine::Color Tint(const std::string& path) {
        return game.Find(At(path))->GetComponentInChildren<engine::Graphic>(true)->GetColor();
    }
    engine::Color ShapeTint(const std::string& row, const std::string& shape) {
        return game.Find(At(row + "/" + shape + "/Shape"))->GetComponent<engine::TextureImage>()->GetColor();
    }
    // Adds 1 for each button sound in the log. The count runs from the last ClearLog, so a test
    // clears the log before the tap it wants to measure.
    size_t ButtonSounds() {
        size_t n = 0;
        for (auto& play : game.Audio().Log()) n += play.clipName == "Audio/ButtonPress";
        return n;
    }

    // The order of these members matters: station keeps a reference to game and loads the scene in
    // its own constructor, so game must be built first.
    GameHarness game;
    CupLidStation station{game};
    PaintCupController* popup = nullptr;
};

}  // namespace

TEST_F(PaintPopup, OpensFromHalfTransparentRedWithTheSmallestRoundBrush) {
    ASSERT_NE(popup, nullptr);
    EXPECT_FLOAT_EQ(popup->hueSlider->Value(), 0);
    EXPECT_FLOAT_EQ(popup->luminositySlider->Value(), 0.5f);
    // The preview circle is shown opaque; the half transparency is in the colour the station
    // paints with, which has alpha 0.5.
    ExpectColor(popup->circleImage->GetColor(), {1, 0, 0, 1});
    EXPECT_EQ(station.Ctrl().currentPaintMode, PaintMode::Brush);
    ASSERT_NE(station.Ctrl().currentPaintBrush, nullptr);
    EXPECT_EQ(station.Ctrl().currentPaintBrush->Width(), 24);
    EXPECT_EQ(station.Ctrl().currentPaintBrush->Height(), 24);
    EXPECT_NE(station.Ctrl().currentPaintBrush, popup->defaultBrush->GetTexture()) << "the brush is a copy";
}

// A slider answers a press anywhere on its track or its knob: the knob can be dragged from where it
// rests at either end, and the track's rounded ends set the end values.
TEST_F(PaintPopup, EveryPartOfTheTrackAndTheKnobMovesTheSlider) {
    for (const char* name : {"HueSlider", "LuminositySlider"}) {
        SCOPED_TRACE(name);
        engine::Slider* slider = game.Find(At(name))->GetComponent<engine::Slider>();
        const engine::Element& knob = *slider->HandleRect();
        const float knobWidth = screen::RectOf(knob).width;
        const engine::Rect track = screen::RectOf(game, At(std::string(name) + "/Track"));
        for (float rest : {0.0f, 1.0f}) {
            // Grips the knob 0.35 of its width outwards from its centre, which is still on the
            // knob as that reaches to 0.5.
            slider->SetValue(rest);
            // The knob's outer half, beyond the slider's own rectangle.
            const engine::Vec2 grip = knob.TransformPoint(knob.LocalRect().Center()) +
                                      engine::Vec2{(rest == 0 ? -0.35f : 0.35f) * knobWidth, 0};
            game.Input().DragTo(grip, grip + engine::Vec2{rest == 0 ? 150.0f : -150.0f, 0}, 6);
            // A drag of 150 units is expected to move the value by about 0.19, so the full travel
            // is near 790 units. From the left end that gives 0.19, from the right end 1 - 0.19 =
            // 0.81.
            EXPECT_NEAR(slider->Value(), rest == 0 ? 0.19f : 0.81f, 0.03f) << "dragged from its rest at " << rest;
        }
        const float y = track.y + track.height / 2;
        // Moves the value away from both ends, so the 0 that follows can come only from the press
        // at the left end.
        game.Tap(At(name));  // somewhere in the middle first
        game.Input().TapAt(engine::Vec2{track.x + 6, y});
        EXPECT_EQ(slider->Value(), 0) << "the track's left end";
        game.Input().TapAt(engine::Vec2{track.XMax() - 6, y});
        EXPECT_EQ(slider->Value(), 1) << "the track's right end";
    }
}

TEST_F(PaintPopup, LuminosityEndsAreWhiteAndBlackWhateverTheHue) {
    for (float hue : {0.0f, 0.3f, 0.85f}) {
        popup->hueSlider->SetValue(hue);
        popup->luminositySlider->SetValue(0);
        ExpectColor(popup->circleImage->GetColor(), engine::Color::White(), "hue " + std::to_string(hue));
        popup->luminositySlider->SetValue(1);
        ExpectColor(popup->circleImage->GetColor(), engine::Color::Black(), "hue " + std::to_string(hue));
    }
}

TEST_F(PaintPopup, CloseHandsTheMixedColourOverHalfTransparentAndReopeningShowsItAgain) {
    // The player drags each handle along its track.
    const engine::Vec2 hue = game.Input().ScreenPointOf(At("HueSlider"));
    const engine::Vec2 lum = game.Input().ScreenPointOf(At("LuminositySlider"));
    // The press in the middle takes the hue to about 0.5, and 150 units to the left take off some
    // 0.19, leaving about 0.31, clear of the 0.2 checked below. The luminosity loses about 0.15 in
    // the same way.
    game.Input().DragTo(hue, hue + engine::Vec2{-150, 0}, 5);
    game.Input().DragTo(lum, lum + engine::Vec2{-120, 0}, 5);
    const float h = popup->hueSlider->Value(), l = popup->luminositySlider->Value();
    EXPECT_GT(h, 0.2f);
    EXPECT_LT(l, 0.5f);
    EXPECT_EQ(station.Ctrl().currentPaintColor, (engine::Color{1, 0, 0, 0.5f})) << "nothing handed over before Close";
    // The colour is copied before closing because the popup it is read from goes away.
    const engine::Color mixed = popup->circleImage->GetColor();
    station.ClosePopup();
    ExpectColor(station.Ctrl().currentPaintColor, mixed.WithAlpha(0.5f));

    station.OpenPopup();
    popup = station.Popup();
    // The sliders are worked back from the station's colour, not remembered, which is why the
    // values are compared with a tolerance.
    EXPECT_NEAR(popup->hueSlider->Value(), h, 1e-4f);
    EXPECT_NEAR(popup->luminositySlider->Value(), l, 1e-4f);

    popup->luminositySlider->SetValue(0);  // white has no hue
    station.ClosePopup();
    station.OpenPopup();
    // The hue was about 0.31 before the luminosity went to 0, but white cannot carry it, so the
    // reopened slider falls back to 0.
    EXPECT_FLOAT_EQ(station.Popup()->hueSlider->Value(), 0);
    EXPECT_FLOAT_EQ(station.Popup()->luminositySlider->Value(), 0);
}

TEST_F(PaintPopup, AToolButtonShowsItsRowWithTheFirstShapeChosenAndTintsTheButtons) {
    game.Audio().ClearLog();
    game.Tap(At("StampTool"));
    EXPECT_EQ(ButtonSounds(), 2u) << "the tool, then its first shape";
    EXPECT_EQ(station.Ctrl().currentPaintMode, PaintMode::Stamp);
    EXPECT_TRUE(popup->stampSelectRootTrans->ActiveSelf());
    EXPECT_FALSE(popup->brushSelectRootTrans->ActiveSelf());
    EXPECT_FALSE(popup->eraserSelectRootTrans->ActiveSelf());
    // Buttons and shapes mark the choice differently: the chosen tool button is white, the chosen
    // shape black, and each kind has its own colour for the rest.
    EXPECT_EQ(popup->stampImage->GetColor(), engine::Color::White());
    EXPECT_EQ(popup->brushImage->GetColor(), PaintCupController::unselectedButtonColor);
    EXPECT_EQ(popup->eraserImage->GetColor(), PaintCupController::unselectedButtonColor);
    EXPECT_EQ(ShapeTint("StampRow", "StampStar"), engine::Color::Black());
    for (const char* other : {"StampHeart", "StampFlower", "StampFish", "StampMoon", "StampPaw"})
        EXPECT_EQ(ShapeTint("StampRow", other), PaintCupController::unselectedTextureColor) << other;
    EXPECT_EQ(station.Ctrl().currentPaintBrush->Width(), 96);
}

// Picks the second eraser, 72 wide, then goes to the brush and back. The eraser must return to its
// first shape, 40 wide, with the tints moved back as well.
TEST_F(PaintPopup, AToolAlwaysStartsFromItsFirstShape) {
    game.Tap(At("EraserTool"));
    game.Tap(At("EraserRow/Eraser1"));
    EXPECT_EQ(station.Ctrl().currentPaintBrush->Width(), 72);
    EXPECT_EQ(ShapeTint("EraserRow", "Eraser0"), PaintCupController::unselectedTextureColor);
    game.Tap(At("BrushTool"));
    game.Tap(At("EraserTool"));
    EXPECT_EQ(ShapeTint("EraserRow", "Eraser0"), engine::Color::Black());
    EXPECT_EQ(ShapeTint("EraserRow", "Eraser1"), PaintCupController::unselectedTextureColor);
    EXPECT_EQ(station.Ctrl().currentPaintBrush->Width(), 40);
    EXPECT_EQ(station.Ctrl().currentPaintMode, PaintMode::Eraser);
}

// The brush takes its size from the shape at the moment of the tap, so the test resizes the heart
// and taps it again. 64.4 and 63.6 both give 64; 62.5 goes down to 62 and 63.5 up to 64, where
// rounding halves upwards would give 63 for 62.5.
TEST_F(PaintPopup, TheBrushIsTheShapeAtItsShownSizeRoundedHalfToEven) {
    const struct { engine::Vec2 shown; int w, h; } cases[] = {{{64.4f, 63.6f}, 64, 64}, {{62.5f, 63.5f}, 62, 64}};
    engine::Element* heart = game.Find(At("StampRow/StampHeart/Shape"));
    // The stamp row is hidden until its tool is chosen, so the heart could not be tapped without
    // this.
    game.Tap(At("StampTool"));
    for (auto c : cases) {
        heart->SetSize(c.shown);
        game.Tap(At("StampRow/StampHeart"));
        EXPECT_EQ(station.Ctrl().currentPaintBrush->Width(), c.w);
        EXPECT_EQ(station.Ctrl().currentPaintBrush->Height(), c.h);
    }
}

TEST_F(PaintPopup, BackKeyClosesWithoutTheColourAndEndsPainting) {
    popup->hueSlider->SetValue(0.6f);
    game.Back();
    game.StepSeconds(0.6f);
    EXPECT_EQ(station.Popup(), nullptr);
    EXPECT_EQ(station.Ctrl().currentPaintColor, (engine::Color{1, 0, 0, 0.5f}));
    // Leaving by the back key also puts the tool away, so touching the cup afterwards no longer
    // paints.
    EXPECT_EQ(station.Ctrl().currentPaintMode, PaintMode::None);
    EXPECT_EQ(game.Scene(), "CupLidSelect");
}

// The badge on the paint button shows the tool in hand from the moment the popup opens, and
// follows each tool tapped in it.
TEST_F(PaintPopup, ThePaintButtonsBadgeShowsTheToolInHandWhileThePopupIsOpen) {
    const std::string badge = std::string(CupLidStation::top) + "PaintButton/ToolBadge";
    auto shown = [&] { return game.Find(badge + "/Tool")->GetComponent<engine::Image>()->GetTexture(); };
    auto& res = game.Eng().Res();
    ASSERT_TRUE(game.Find(badge)->ActiveInHierarchy());
    // Textures are compared by handle, which relies on loading the same path again giving the same
    // texture.
    EXPECT_EQ(shown(), res.LoadTexture("Textures/Paint/BrushTool"));
    // The brush comes last because the popup opens with it in hand; tapped first, it could not
    // show that the badge changes. Only the first entry spells out std::pair, which fixes the
    // element type for the braces after it.
    for (const auto& [tool, picture] : {std::pair{"StampTool", "Textures/Paint/StampTool"},
                                        {"EraserTool", "Textures/Paint/EraserTool"}, {"BrushTool", "Textures/Paint/BrushTool"}}) {
        game.Tap(At(tool));
        game.Step();
        EXPECT_TRUE(game.Find(badge)->ActiveInHierarchy()) << tool;
        EXPECT_EQ(shown(), res.LoadTexture(picture)) << tool;
    }
}
