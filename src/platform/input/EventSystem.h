#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "platform/scene/Element.h"
#include "platform/input/InputEvent.h"
#include "platform/input/PointerEventData.h"
#include "platform/math/Vec2.h"

namespace engine {

class Engine;

// The pointer-event service: turns pointer events into calls of the pointer handlers
// (PointerHandlers.h) on the elements under the fingers.
//
// Per pointer: the press goes to the nearest element (the hit one or an ancestor) with an
// IPointerDownHandler; that element (or, without one, the nearest with a click handler) owns the
// pointer and gets OnPointerUp. Once the pointer is more than dragThreshold pixels from where it
// went down, the nearest element with a begin-drag or drag handler gets OnBeginDrag, then OnDrag
// for each move, and OnEndDrag when the pointer lifts; a drag cancels the click, and when another
// element takes the drag the owner gets its OnPointerUp at that moment. A click is sent on release
// when the element under the pointer has the same click target as the press had.
//
// Hits are found topmost first in draw order; only graphics that receive touches count, and a
// point outside any enclosing mask hits nothing in the mask's subtree. Handlers on elements that
// became inactive or are being destroyed are skipped, so a handler may destroy elements or switch
// scenes.
class EventSystem {
public:
    // Pixels the pointer must move from its press before a drag begins.
    static constexpr float dragThreshold = 10;

    explicit EventSystem(Engine& engine);
    // Sets this service on the engine (and an Input service when there is none), and hooks the
    // start of every frame: queued input is applied and pointer events dispatched.
    static std::shared_ptr<EventSystem> Install(Engine& engine);

    // The element of the topmost graphic under a screen point that receives touches; nullptr when
    // there is none. Canvases are refitted to the screen first.
    Element* Raycast(Vec2 screen) const;
    // Handles one event; the Input listener that Install registers calls this.
    void HandleEvent(const InputEvent& event);
    // Whether a pointer is down that the system is tracking.
    bool IsPointerDown(int64_t id) const { return pointers.count(id) != 0; }

private:
    struct PointerState {
        PointerEventData data;
        Ref<Element> press;        // gets OnPointerUp
        Ref<Element> clickTarget;  // click handler found at the press
        Ref<Element> drag;         // gets the drag once it begins
        bool overPress = true;     // whether the pointer is over the element that took the press
    };

    void PointerWentDown(int64_t id, Vec2 position);
    void PointerMoved(PointerState& state, Vec2 position);
    void PointerWentUp(int64_t id, Vec2 position, bool mayClick);
    PointerEventData DataFor(const PointerState& state) const;

    Engine& engine;
    std::map<int64_t, PointerState> pointers;
};

}  // namespace engine
