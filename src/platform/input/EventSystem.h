#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>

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
//
// A new scene takes nothing of a pointer that went down before it was shown: such a pointer is
// ignored until it lifts. Controls that lead elsewhere or throw work away ask HasSettled, so that
// the second half of a child's double tap does not run on into the next scene.
class EventSystem {
public:
    // Pixels the pointer must move from its press before a drag begins.
    static constexpr float dragThreshold = 10;
    // A young child needs about half a second to take in a new picture before a tap can be meant
    // for it (simple reaction times at four to six years are 0.5 s and more), so a press sooner
    // than this after a scene was shown was begun for the scene before.
    static constexpr double settleSeconds = 0.5;
    // Where the tap that changed the scene landed, the same finger's second tap of a slow double
    // tap comes up to about 0.7 s after the first: a control lying there waits this long.
    static constexpr double sameSpotSettleSeconds = 0.8;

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
    // Whether a press on the control came late enough after the scene was shown to be meant for it.
    bool HasSettled(const Element& control, const PointerEventData& press) const;
    // Whether a key that leads elsewhere (the back key) may act: a key is pressed again on its own
    // spot, so it waits as long as a control under the tap that loaded the scene.
    bool SceneHasSettled() const;
    // Called when a scene has been loaded: it counts as shown from now, pointers still down are
    // forgotten, and the tap that asked for the load (if one did) marks the spot that waits longer.
    void SceneShown();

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
    std::set<int64_t> stalePointers;  // down since before the scene was shown
    double sceneShownAt = -1e9;
    std::optional<Vec2> leadingTap;         // where the tap that led to this scene landed
    std::optional<Vec2> pendingLeadingTap;  // a click that asked for a scene load this frame
};

}  // namespace engine
