#pragma once
#include <functional>
#include <memory>

#include "platform/input/InputEvent.h"
#include "platform/scene/ListenerList.h"

namespace engine {

class Input;

// The application's focus and quit notifications, from the Input service's FocusChanged and
// QuitRequested events. Listeners run on the main thread in the frame's input step.
class AppEvents {
public:
    // Listens to the Input service for as long as it lives.
    static std::shared_ptr<AppEvents> Create(Input& input);

    void HandleEvent(const InputEvent& event);

    int AddFocusListener(std::function<void(bool gained)> listener) { return focus.Add(std::move(listener)); }
    void RemoveFocusListener(int id) { focus.Remove(id); }
    int AddQuitListener(std::function<void()> listener) { return quit.Add(std::move(listener)); }
    void RemoveQuitListener(int id) { quit.Remove(id); }

    // Whether the player may leave the application from where it is by the system's own back (a
    // browser's back button), because its back key has nothing left to do there; the game says
    // where. Without a say, it may.
    void SetMayLeave(std::function<bool()> mayLeave) { this->mayLeave = std::move(mayLeave); }
    bool MayLeave() const { return !mayLeave || mayLeave(); }

    // Before the first focus event the application counts as focused.
    bool HasFocus() const { return hasFocus; }
    bool IsQuitting() const { return quitRequested; }

private:
    ListenerList<bool> focus;
    ListenerList<> quit;
    std::function<bool()> mayLeave;
    bool hasFocus = true;
    bool quitRequested = false;
};

}  // namespace engine
