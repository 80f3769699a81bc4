#pragma once
#include <functional>
#include <vector>

#include "platform/input/InputEvent.h"
#include "platform/math/Vec2.h"

namespace engine {

// The input service. A backend (or a test) pushes events at any time; the engine's input hook
// applies them at the start of the next frame: pointer state is updated and each event is handed
// to the listeners (the pointer-event system, gestures, the on-screen keyboard, app focus) in the
// order they were added.
class Engine;

class Input {
public:
    // The engine's input service, created when missing, applied once at the start of every frame.
    static Input& Install(Engine& engine);

    struct Touch { int64_t id = 0; Vec2 position; Vec2 startPosition; };
    using Listener = std::function<void(const InputEvent&)>;

    // Out of line: inlined into callers, g++ 12 warns falsely about the variant's move at -O2.
    void Push(InputEvent event);
    // Called by the engine's input hook, once per frame.
    void ApplyQueued();

    // Whether the system back key went down in this frame.
    bool BackKeyDown() const { return backKeyDown; }
    // A listener that acts on the back key itself (an open keyboard closing) keeps it from the
    // scene for this frame.
    void ConsumeBackKey() { backKeyDown = false; }
    // Whether this platform has a back key at all (Android); set from the device profile.
    void SetHasBackKey(bool has) { hasBackKey = has; }
    bool HasBackKey() const { return hasBackKey; }
    // The position of the most recent pointer (the last finger to move or go down).
    Vec2 PointerPosition() const { return pointerPosition; }
    const std::vector<Touch>& Touches() const { return touches; }

    int AddListener(Listener listener);
    void RemoveListener(int id);

private:
    std::vector<InputEvent> queue;
    std::vector<Touch> touches;
    std::vector<std::pair<int, Listener>> listeners;
    int nextId = 1;
    bool installed = false;
    Vec2 pointerPosition;
    bool backKeyDown = false;
    bool hasBackKey = true;
};

}  // namespace engine
