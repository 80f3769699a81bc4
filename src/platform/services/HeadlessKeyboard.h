#pragma once
#include <string>
#include <vector>

#include "platform/services/OnScreenKeyboard.h"

namespace engine {

// The keyboard for tests: records each Open and lets the test type and close as a player would.
class HeadlessKeyboard : public OnScreenKeyboard {
public:
    struct Opened {
        std::string initialText;
        KeyboardKind kind;
        std::string placeholder;
    };
    HeadlessKeyboard() = default;

    // Types the text character by character (as far as the limit allows); '\b' deletes one.
    void TypeText(const std::string& utf8);
    void Submit() { Close(KeyboardStatus::Done); }
    void Cancel() { Close(KeyboardStatus::Cancelled); }

    std::vector<Opened> opened;

protected:
    void VisibilityChanged(bool visible) override;
};

}  // namespace engine
