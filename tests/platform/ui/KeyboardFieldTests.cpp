#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/services/HeadlessKeyboard.h"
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
    EXPECT_EQ(label->GetText(), "|Your name");
    keyboard->TypeText("Mia");
    f.Step();
    EXPECT_EQ(label->GetText(), "Mia|");
    f.StepSeconds(0.5f);
    EXPECT_EQ(label->GetText(), "Mia ") << "the caret blinks";

    keyboard->Submit();
    f.Step();
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_TRUE(field->KeepAlive());
}
