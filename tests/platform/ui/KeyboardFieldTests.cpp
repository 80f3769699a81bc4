/*
 * Runs the on-screen keyboard's text field against a headless keyboard that the tests drive by
 * hand. Each test registers the keyboard as an engine service before creating the field, then
 * changes the keyboard and steps the engine before checking the panel. The second test adds a
 * notched device and an input driver, so that a real tap reaches the done button.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/input/EventSystem.h"
#include "platform/input/InputDriver.h"
#include "platform/services/Device.h"
#include "platform/services/HeadlessKeyboard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/KeyboardField.h"
#include "platform/ui/Text.h"

using namespace engine;

TEST(KeyboardField, ShowsPlaceholderThenTypedTextOnlyWhileTheKeyboardIsOpen) {
    EngineFixture f;
    auto keyboard = std::make_shared<HeadlessKeyboard>();
    f.Eng().SetService<OnScreenKeyboard>(keyboard);
    Element* field = KeyboardField::Create(f.Eng());
    Element* panel = field->Find("Panel");
    auto* label = field->Find("Panel/Inside/Text")->GetComponent<Text>();
    f.Step();
    EXPECT_FALSE(panel->ActiveSelf());

    keyboard->Open("", KeyboardKind::Default, "Your name");
    f.Step();
    EXPECT_TRUE(panel->ActiveSelf());
    // With nothing typed the caret stands before the placeholder; once there is text it moves
    // behind it.
    EXPECT_EQ(label->GetText(), "|Your name");
    keyboard->TypeText("Mia");
    f.Step();
    EXPECT_EQ(label->GetText(), "Mia|");
    f.StepSeconds(0.5f);
    // In the hidden half of the blink a space takes the caret's place, so the string keeps its
    // length.
    EXPECT_EQ(label->GetText(), "Mia ") << "the caret blinks";

    keyboard->Submit();
    f.Step();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(field->KeepAlive());
}

// The field keeps to the bottom of the safe area, where scenes keep their controls clear, and its
// done button closes the keyboard as done with the typed text kept.
TEST(KeyboardField, SitsAtTheBottomOfTheSafeAreaAndItsDoneButtonFinishes) {
    EngineFixture f;
    auto device = std::make_shared<Device>(Device::Profile("notch"));
    f.Eng().SetService<Device>(device);
    EventSystem::Install(f.Eng());
    InputDriver driver(f.Eng());
    auto keyboard = std::make_shared<HeadlessKeyboard>();
    f.Eng().SetService<OnScreenKeyboard>(keyboard);
    Element* field = KeyboardField::Create(f.Eng());
    keyboard->Open("", KeyboardKind::Default, "Your name");
    keyboard->TypeText("Mia");
    f.Step(2);

    const Element* panel = field->Find("Panel");
    const Rect safe = device->SafeArea();
    const float bottom = panel->TransformPoint(panel->LocalRect().Min()).y;
    const float unit = field->GetComponent<Canvas>()->ScaleFactor();
    // The margin is in canvas units and the panel's edge in screen pixels, hence the scale factor.
    EXPECT_NEAR(bottom, safe.y + KeyboardField::bottomMargin * unit, 0.5f);
    // With no inset, a field that ignored the safe area would pass the check above too.
    EXPECT_GT(safe.y, 0) << "the notch profile has a bottom inset";

    driver.Tap("KeyboardField/Panel/Done");
    EXPECT_EQ(keyboard->Status(), KeyboardStatus::Done);
    EXPECT_EQ(keyboard->Text(), "Mia");
    f.Step();
    EXPECT_FALSE(panel->ActiveSelf());
}
