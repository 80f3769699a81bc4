/*
 * Feeds input events into text entry: Create subscribes a listener, which hands each event to
 * HandleEvent for as long as the keyboard object lives.
 */
#include "platform/DesktopKeyboard.h"

#include "platform/Input.h"

namespace engine {

std::shared_ptr<DesktopKeyboard> DesktopKeyboard::Create(Input& input, TextInputHook hook) {
    auto keyboard = std::make_shared<DesktopKeyboard>(std::move(hook));
    // The listener outlives nothing: once the keyboard is gone it does nothing.
    std::weak_ptr<DesktopKeyboard> weak = keyboard;
    // Capturing a shared pointer here would keep the keyboard alive for as long as the input holds
    // the listener.
    input.AddListener([weak](const InputEvent& event) {
        if (auto k = weak.lock()) k->HandleEvent(event);
    });
    return keyboard;
}

void DesktopKeyboard::HandleEvent(const InputEvent& event) {
    // The listener stays subscribed while the keyboard is hidden, so events arriving then are
    // dropped here.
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
    // Calling an empty std::function would throw.
    if (hook) hook(visible);
}

}  // namespace engine
