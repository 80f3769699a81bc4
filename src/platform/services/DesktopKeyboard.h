#pragma once
#include <functional>
#include <memory>

#include "platform/input/InputEvent.h"
#include "platform/services/OnScreenKeyboard.h"

namespace engine {

class Input;

// The desktop's stand-in for an on-screen keyboard: typed text from the physical keyboard
// (TextInput events) goes into the text while it is visible; Backspace deletes the last character,
// Enter closes it as done, Escape or Back as cancelled. The hook switches the platform's text
// input on and off with the keyboard (SDL_StartTextInput / SDL_StopTextInput on the desktop).
class DesktopKeyboard : public OnScreenKeyboard {
public:
    using TextInputHook = std::function<void(bool on)>;

    explicit DesktopKeyboard(TextInputHook hook = {}) : hook(std::move(hook)) {}
    // A keyboard that listens to the Input service for as long as it lives.
    static std::shared_ptr<DesktopKeyboard> Create(Input& input, TextInputHook hook = {});

    void HandleEvent(const InputEvent& event);

protected:
    void VisibilityChanged(bool visible) override;

private:
    TextInputHook hook;
};

}  // namespace engine
