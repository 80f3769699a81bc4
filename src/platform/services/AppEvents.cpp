/*
 * Turns focus and quit input events into stored state, then notifies listeners, which therefore
 * see the new state.
 */
#include "platform/services/AppEvents.h"

#include "platform/input/Input.h"

namespace engine {

std::shared_ptr<AppEvents> AppEvents::Create(Input& input) {
    auto events = std::make_shared<AppEvents>();
    // The input listener holds only a weak pointer, so it never keeps the object alive; afterwards
    // events do nothing.
    std::weak_ptr<AppEvents> weak = events;
    input.AddListener([weak](const InputEvent& event) {
        if (auto e = weak.lock()) e->HandleEvent(event);
    });
    return events;
}

void AppEvents::HandleEvent(const InputEvent& event) {
    if (const auto* f = std::get_if<FocusChanged>(&event)) {
        hasFocus = f->gained;
        focus.Invoke(f->gained);
    } else if (std::holds_alternative<QuitRequested>(event)) {
        quitRequested = true;
        quit.Invoke();
    }
}

}  // namespace engine
