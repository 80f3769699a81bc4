/*
 * Checks what a Button does with pointer events: which listeners it calls, and how it tints its
 * graphic and scales its element while held or disabled. The fixture tests call the handlers
 * directly, so they decide the exact event order and pointer id. The input tests at the end send
 * taps and drags through the event system instead, where the pointer's position decides whether a
 * release counts as a click.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/input/InputDriver.h"

using namespace engine;

namespace {

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() {
        element = fx.Eng().World().CreateChild("Button");
        element->SetSize({200, 100});
        image = element->AddComponent<Image>();
        image->SetColor(base);
        // No target graphic is named, yet the tint tests expect the Image of the same element to
        // change, so the button has to find it by itself.
        button = element->AddComponent<Button>();
    }
    PointerEventData Pointer(int64_t id = 0) {
        PointerEventData e;
        e.pointerId = id;
        return e;
    }
    // Sends the three events of a full tap with one pointer id; no position is involved.
    void Tap(int64_t id = 0) {
        PointerEventData e = Pointer(id);
        button->OnPointerDown(e);
        button->OnPointerUp(e);
        button->OnPointerClick(e);
    }
    EngineFixture fx;
    const Color base{0.5f, 1, 1, 1};
    Element* element = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonTest, ListenersChangedDuringAClickTakeEffectAfterIt) {
    std::vector<std::string> log;
    int second = 0;
    button->AddListener([&] {
        log.push_back("a");
        // second is captured by reference because its id is known only after the next AddListener
        // returns. On the second tap that id is already removed, and removing it again has no
        // effect.
        button->RemoveListener(second);
        button->AddListener([&] { log.push_back("late"); });
    });
    second = button->AddListener([&] { log.push_back("b"); });
    Tap();
    // The click works through the listeners it began with: "b" still runs although "a" has just
    // removed it, and "late" waits for the next click.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    Tap();
    // "b" is gone; "a" adds another late listener each time.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
}

TEST_F(ButtonTest, ClickAndDownListenersFireOnlyWhileInteractable) {
    int clicks = 0, downs = 0;
    button->AddListener([&] { ++clicks; });
    button->AddDownListener([&] { ++downs; });
    PointerEventData e = Pointer();
    button->OnPointerDown(e);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0);
    button->OnPointerUp(e);
    button->OnPointerClick(e);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Tap();
    // A click from code obeys the same conditions as a tap: nothing happens while the button is
    // not interactable or, further down, while its element is inactive.
    button->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(image->GetColor(), base * button->DisabledTint());

    button->SetInteractable(true);
    EXPECT_EQ(image->GetColor(), base);
    element->SetActive(false);
    button->Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressTintsAndSquishesUntilTheSamePointerLifts) {
    button->SetPressedScale(0.95f);
    element->SetLocalScale({2, 2, 1});
    PointerEventData first = Pointer(1), second = Pointer(2);
    button->OnPointerDown(first);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(image->GetColor(), base * button->PressedTint());
    // The pressed scale multiplies the element's own: 2 * 0.95 = 1.9, with z untouched.
    EXPECT_EQ(element->LocalScale(), Vec3(1.9f, 1.9f, 1));
    button->OnPointerDown(second);
    // The first pointer holds the press, so another one's down and up neither take it over nor end
    // it.
    button->OnPointerUp(second);
    EXPECT_TRUE(button->IsPressed());
    button->OnPointerUp(first);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->GetColor(), base);
    EXPECT_EQ(element->LocalScale(), Vec3(2, 2, 1));
}

TEST_F(ButtonTest, ColourAndScaleSetByOthersDuringAPressAreKept) {
    button->SetPressedScale(0.9f);
    PointerEventData e = Pointer();
    button->OnPointerDown(e);
    image->SetColor(Color::Black());
    element->SetLocalScale({3, 3, 1});
    // Letting go must not write back the colour and scale from before the press, since other code
    // has replaced both.
    button->OnPointerUp(e);
    EXPECT_EQ(image->GetColor(), Color::Black());
    EXPECT_EQ(element->LocalScale(), Vec3(3, 3, 1));

    // Deactivating a held button lets go of it.
    button->OnPointerDown(e);
    element->SetActive(false);
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(image->GetColor(), Color::Black());
}

TEST_F(ButtonTest, AnotherTargetGraphicTakesTheTintAndTheOldOneIsRestored) {
    Element* icon = element->CreateChild("Icon");
    Image* iconImage = icon->AddComponent<Image>();
    button->SetInteractable(false);
    EXPECT_NE(image->GetColor(), base);
    // The tint moves at once, with the button still disabled: the old graphic gets its own colour
    // back and the new one, white by default, gets the disabled tint.
    button->SetTargetGraphic(iconImage);
    EXPECT_EQ(image->GetColor(), base);
    EXPECT_EQ(iconImage->GetColor(), Color::White() * button->DisabledTint());
}

TEST(ButtonInput, TapThroughTheEventSystemClicksOnceAndPressesFirst) {
    EngineFixture fx;
    EventSystem::Install(fx.Eng());
    InputDriver driver(fx.Eng());
    Element* canvas = fx.Eng().World().CreateChild("Canvas");
    canvas->AddComponent<Canvas>();
    Element* element = canvas->CreateChild("Link");
    element->SetSize({300, 120});
    element->AddComponent<Image>();
    auto* button = element->AddComponent<Button>();
    std::vector<std::string> log;
    button->AddDownListener([&] { log.push_back("down"); });
    button->AddListener([&] { log.push_back("click"); });
    driver.Tap("Canvas/Link");
    EXPECT_EQ(log, (std::vector<std::string>{"down", "click"}));
    driver.DragTo("Canvas/Link", {0, 0}, 3);
    // The drag pressed the button, which logged a new "down" after the earlier "click", but ended
    // elsewhere and so added no click.
    EXPECT_EQ(log.back(), "down");
}

// As on a phone: a held button slid off looks released, looks pressed again when the finger comes
// back, and clicks only when it is released over the button.
TEST(ButtonInput, LooksPressedOnlyWhileThePointerIsOverIt) {
    EngineFixture fx;
    EventSystem::Install(fx.Eng());
    InputDriver driver(fx.Eng());
    Element* canvas = fx.Eng().World().CreateChild("Canvas");
    canvas->AddComponent<Canvas>();
    Element* element = canvas->CreateChild("Play");
    element->SetSize({300, 300});
    auto* image = element->AddComponent<Image>();
    auto* button = element->AddComponent<Button>();
    button->SetPressedScale(0.9f);
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    const Vec2 centre = driver.ScreenPointOf("Canvas/Play");
    const Vec2 outside = centre + Vec2{600, 0};
    const Vec3 scale = element->LocalScale();

    driver.PressAt(centre);
    EXPECT_TRUE(button->LooksPressed());
    EXPECT_NE(image->GetColor(), Color::White());
    driver.MoveTo(outside);
    // IsPressed tells whether the pointer still holds the button, LooksPressed whether it is also
    // over it; the tint and the scale follow the second.
    EXPECT_TRUE(button->IsPressed()) << "still held";
    EXPECT_FALSE(button->LooksPressed());
    EXPECT_EQ(image->GetColor(), Color::White());
    EXPECT_EQ(element->LocalScale(), scale);
    driver.MoveTo(centre);
    EXPECT_TRUE(button->LooksPressed());
    EXPECT_EQ(element->LocalScale(), Vec3(scale.x * 0.9f, scale.y * 0.9f, scale.z));
    driver.MoveTo(outside);
    driver.Release();
    EXPECT_EQ(clicks, 0) << "released outside";
    EXPECT_EQ(image->GetColor(), Color::White());
    EXPECT_EQ(element->LocalScale(), scale);
}

}  // namespace
