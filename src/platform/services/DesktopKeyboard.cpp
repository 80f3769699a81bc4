/*
 * Turns input events into edits of the keyboard's text: Create registers a listener that passes
 * each event to HandleEvent, which ignores it unless the keyboard is open. Opening and closing
 * reach the hook through VisibilityChanged, which the base class calls.
 */
#include "platform/services/DesktopKeyboard.h"

#include "platform/input/Input.h"

namespace engine {

std::shared_ptr<DesktopKeyboard> DesktopKeyboard::Create(Input& input, TextInputHook hook) {
    auto keyboard = std::make_shared<DesktopKeyboard>(std::move(hook));
    // The listener outlives nothing: once the keyboard is gone it does nothing.
    std::weak_ptr<DesktopKeyboard> weak = keyboard;
    input.AddListener([weak, in = &input](const InputEvent& event) {
        auto k = weak.lock();
        if (!k) return;
        // Read before HandleEvent, because Back closes the keyboard there; asked afterwards,
        // IsVisible would be false and the Back press would not be consumed.
        const bool wasVisible = k->IsVisible();
        k->HandleEvent(event);
        const auto* key = std::get_if<KeyDown>(&event);
        if (wasVisible && key && key->key == Key::Back) in->ConsumeBackKey();
    });
    return keyboard;
}

void DesktopKeyboard::HandleEvent(const InputEvent& event) {
    if (!IsVisible()) return;
    if (const auto* typed = std::get_if<TextInput>(&event)) {
        Insert(typed->utf8);
    } else if (const auto* key = std::get_if<KeyDown>(&event)) {
        switch (key->key) {
            case Key::Backspace: DeleteLastCharacter(); break;
            case Key::Enter: Close(KeyboardStatus::Done); break;
            case Key::Escape:
            case Key::Back: Close(KeyboardStatus::Cancelled); break;
        }
    }
}

void DesktopKeyboard::VisibilityChanged(bool visible) {
    if (hook) hook(visible);
}

}  // namespace engine
