#pragma once
#include <string>
#include <vector>

#include "platform/services/Dialogs.h"

namespace engine {

// Shows nothing: records each dialog and "presses" the button it was told to (none by default).
class RecordingDialogs : public Dialogs {
public:
    struct Shown {
        std::string title;
        std::string text;
        std::vector<std::string> buttons;
        int pressed = -1;
    };
    // The button index pressed in every dialog from now on; -1 dismisses without a choice. An
    // index beyond a dialog's buttons also dismisses it.
    void PressButton(int index) { buttonToPress = index; }

    std::vector<Shown> shown;

protected:
    void Present(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                 Chosen onChosen) override {
        const int pressed = buttonToPress >= 0 && buttonToPress < static_cast<int>(buttons.size()) ? buttonToPress : -1;
        shown.push_back({title, text, buttons, pressed});
        if (onChosen) onChosen(pressed);
    }

private:
    int buttonToPress = -1;
};

}  // namespace engine
