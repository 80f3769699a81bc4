/*
 * Checks how a slider turns set values and pointer positions into its value, and how its fill and
 * handle follow. The fixture's slider is scaled to twice its width, so pointer tests also prove
 * that screen positions are converted to the slider's own space. A listener records each notified
 * value, which lets tests tell a real change from a repeated one. The last test drags across a
 * slider on a canvas through the event system instead of calling the handlers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/input/InputDriver.h"
#include "platform/ui/Slider.h"

using namespace engine;

namespace {

struct SliderTest : ::testing::Test {
    // The 400-wide element, doubled and centred on x 1000, makes 800 screen pixels stand for the
    // whole range.
    SliderTest() {
        element = fx.Eng().World().CreateChild("Hue");
        element->SetSize({400, 40});
        element->SetLocalPosition({1000, 500, 0});
        element->SetLocalScale({2, 1, 1});  // spans x 600..1400 on screen
        fill = element->CreateChild("Fill");
        handle = element->CreateChild("Handle");
        slider = element->AddComponent<Slider>();
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->AddListener([this](float v) { changes.push_back(v); });
    }
    // Makes a pointer event level with the slider's centre line, so only x matters.
    PointerEventData At(float screenX) {
        PointerEventData e;
        e.position = {screenX, 500};
        return e;
    }
    EngineFixture fx;
    Element* element = nullptr;
    Element* fill = nullptr;
    Element* handle = nullptr;
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueIsClampedAndRoundedAndOnlyChangesNotify) {
    slider->SetMinValue(-1);
    slider->SetMaxValue(3);
    const struct { bool whole; float in, out; } cases[] = {
        {false, 1.25f, 1.25f}, {false, 9, 3}, {false, -5, -1}, {true, 1.6f, 2}, {true, 0.2f, 0}, {true, 7, 3},
    };
    // Rows share one slider. The first three clamp to -1..3 without rounding; the others round to
    // whole numbers, as 1.6 to 2, and still clamp, as 7 to 3.
    for (auto c : cases) {
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.in);
        EXPECT_EQ(slider->Value(), c.out) << c.in;
    }
    changes.clear();
    slider->SetValue(3);
    slider->SetValue(2.6f);  // rounds to 3 again
    // Moves the value silently to 1, so setting 1 again on the next line is no change and must not
    // notify either.
    slider->SetValueWithoutNotify(1);
    slider->SetValue(1);
    EXPECT_TRUE(changes.empty());
    slider->SetMaxValue(0.5f);  // narrowing the range moves the value, to a whole number inside it
    // Clamping 1 to the new maximum gives 0.5, and rounding that up would leave the range, so 0 is
    // the expected result.
    EXPECT_EQ(changes, std::vector<float>{0});
}

TEST_F(SliderTest, FillAndHandleFollowTheNormalizedValue) {
    // Starts with anchors that match no value: the slider must replace the horizontal ones with 0
    // and the value, and keep the vertical 0.1 and 0.9.
    fill->SetAnchors({0.3f, 0.1f}, {0.3f, 0.9f});
    slider->SetValue(0.25f);
    EXPECT_EQ(fill->AnchorMin(), Vec2(0, 0.1f));
    EXPECT_EQ(fill->AnchorMax(), Vec2(0.25f, 0.9f));
    EXPECT_EQ(handle->AnchorMin().x, 0.25f);
    EXPECT_EQ(handle->AnchorMax().x, 0.25f);
}

TEST_F(SliderTest, PressAndDragSetTheValueFromThePointer) {
    PointerEventData e = At(700);
    slider->OnPointerDown(e);
    // x 700 is 100 pixels into the 800, which is 0.125; likewise 1300 is 700 in, or 0.875.
    EXPECT_FLOAT_EQ(slider->Value(), 0.125f);
    e = At(1300);
    slider->OnDrag(e);
    EXPECT_FLOAT_EQ(slider->Value(), 0.875f);
    e = At(2000);
    slider->OnDrag(e);
    // A pointer beyond the end holds the value at the maximum.
    EXPECT_EQ(slider->Value(), 1);
    slider->OnPointerUp(e);

    slider->SetInteractable(false);
    e = At(600);
    slider->OnPointerDown(e);
    slider->OnDrag(e);
    EXPECT_EQ(slider->Value(), 1);
}

TEST_F(SliderTest, APressOnTheHandleTakesHoldOfItWithoutAJump) {
    handle->SetSizeDelta({40, 40});  // 80 pixels wide on the screen
    slider->SetValue(0.5f);           // centred on x 1000
    PointerEventData e = At(1030);
    // The handle covers x 960 to 1040, so the press lands on it, 30 pixels right of its centre.
    slider->OnPointerDown(e);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f) << "held beside its centre, it stays";
    e = At(1130);
    slider->OnBeginDrag(e);
    slider->OnDrag(e);
    // The 30-pixel hold is kept: the centre goes to 1100, which is 500 of 800 pixels.
    EXPECT_FLOAT_EQ(slider->Value(), 0.625f) << "and moves as far as the finger";
    slider->OnEndDrag(e);
    slider->OnPointerUp(e);
    e = At(1200);
    slider->OnPointerDown(e);
    // The handle now ends at x 1140, so 1200 misses it and the value is taken from the pointer
    // itself: 600 of 800.
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f) << "a press off the handle moves it there";
}

TEST(SliderInput, DraggingAcrossTheSliderThroughTheEventSystem) {
    EngineFixture fx;
    EventSystem::Install(fx.Eng());
    InputDriver driver(fx.Eng());
    Element* canvas = fx.Eng().World().CreateChild("Canvas");
    canvas->AddComponent<Canvas>();
    Element* element = canvas->CreateChild("Slider");
    element->SetSize({1000, 80});  // screen x 268..1268
    element->AddComponent<Image>();
    auto* slider = element->AddComponent<Slider>();
    slider->SetWholeNumbers(true);
    slider->SetMaxValue(10);
    std::vector<float> changes;
    slider->AddListener([&](float v) { changes.push_back(v); });
    driver.DragTo("Canvas/Slider", {268 + 300, 1024}, 5);  // x 728, 688, 648, 608, 568
    EXPECT_EQ(slider->Value(), 3);
    // The positions give 4.6, 4.2, 3.8, 3.4 and 3, which round to 5, 4, 4, 3 and 3; repeated
    // values do not notify.
    EXPECT_EQ(changes, (std::vector<float>{5, 4, 3}));
}

}  // namespace
