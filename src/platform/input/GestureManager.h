#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/InputEvent.h"
#include "platform/math/Vec2.h"

namespace engine {

class Element;
class Engine;

// The gesture service: follows the fingers through the Input service's events and drives the
// registered recognizers, in the order they were added, inside the engine's input phase.
//
// At finger down the hit test (by default the pointer-event system's raycast) names the
// element under the finger. A finger on an element that carries none of the pass-through
// component kinds (on itself or an ancestor, as pointer events bubble up) belongs to the UI: it
// stays hidden from the recognizers until it lifts. Fingers on nothing, beside the game's area, or
// with no hit test set, are visible.
//
// A mouse has one pointer, so a wheel notch is played as a whole two-finger gesture around the
// mouse: two fingers go down far apart, move once to wake the recognizers (Began), once more by
// the notch (Executing: the distance times wheelScaleStep per notch, or the line turned by
// wheelTurnRadians per notch, counter-clockwise for positive steps) and lift (Ended). Listeners
// therefore act on it as on a real pinch or twist. A notch is ignored while any finger is down,
// and over an element that would hide a finger landing there.
class GestureManager : public std::enable_shared_from_this<GestureManager> {
public:
    GestureManager() = default;
    ~GestureManager();
    GestureManager(const GestureManager&) = delete;
    GestureManager& operator=(const GestureManager&) = delete;

    // Sets a manager as the engine's service (or returns the one already set) and listens to the
    // Input service. A missing Input service is created, and applied each frame unless an
    // EventSystem is installed, which applies it itself. The hit test is the EventSystem's
    // Raycast until SetHitTest replaces it.
    static std::shared_ptr<GestureManager> Install(Engine& engine);

    // Both are deferred until the current event is handed out when called from a gesture
    // callback. A removed recognizer that is running is Cancelled.
    void AddRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
    void RemoveRecognizer(GestureRecognizer& recognizer);
    // Counts additions and removals still waiting as done.
    bool HasRecognizer(const GestureRecognizer& recognizer) const;
    size_t RecognizerCount() const;

    // Kinds are counted: each owner that adds a kind removes it again, and the kind lets touches
    // pass until the last one has. Derived component classes match too.
    template <class T>
    void AddPassThroughType() {
        PassThrough& entry = passThrough[std::type_index(typeid(T))];
        if (entry.count++ == 0) entry.matches = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    }
    template <class T>
    void RemovePassThroughType() {
        auto it = passThrough.find(std::type_index(typeid(T)));
        if (it != passThrough.end() && --it->second.count <= 0) passThrough.erase(it);
    }
    template <class T>
    bool IsPassThroughType() const {
        return passThrough.contains(std::type_index(typeid(T)));
    }
    // Whether a finger that lands on this element may drive gestures.
    bool LetsTouchesPass(const Element& element) const;

    // The topmost element under a screen point that receives touches, or nullptr; an empty
    // function makes every finger visible.
    void SetHitTest(std::function<Element*(Vec2 screen)> hitTest) { this->hitTest = std::move(hitTest); }

    static constexpr float wheelScaleStep = 1.1f;
    static constexpr float wheelTurnRadians = 0.2617994f;  // 15 degrees
    // Ids of the two fingers a wheel notch plays; no backend uses them.
    static constexpr int64_t wheelFingerIds[2] = {INT64_MIN + 1, INT64_MIN + 2};

    // What the Input listener calls with each event.
    void HandleEvent(const InputEvent& event);
    // What the scene manager's listener calls once a new scene is loaded.
    void SceneShown();
    // While held (a picture over the whole game and the bars beside it), no finger and no wheel
    // drives a gesture, beside the game's area neither: fingers down are let go as at a scene
    // change, and new ones stay hidden until they lift.
    void SetHeld(bool on);
    bool Held() const { return held; }
    // Fingers the recognizers see, in the order they went down.
    const std::vector<GestureRecognizer::Touch>& VisibleTouches() const { return visible; }
    bool IsHidden(int64_t pointerId) const;

private:
    friend class GestureRecognizer;
    struct PassThrough {
        int count = 0;
        std::function<bool(const Component&)> matches;
    };
    struct Entry {
        std::shared_ptr<GestureRecognizer> recognizer;
        bool removed = false;
    };
    struct PendingChange {
        std::shared_ptr<GestureRecognizer> recognizer;
        bool add = true;
    };

    bool MayBegin(const GestureRecognizer& recognizer) const;
    void Feed(GestureRecognizer::Change change);
    void ApplyAdd(std::shared_ptr<GestureRecognizer> recognizer);
    void ApplyRemove(GestureRecognizer& recognizer);
    void FlushPending();
    void PointerLifted(int64_t pointerId);
    void PlayWheel(const MouseWheel& wheel);

    std::vector<Entry> recognizers;
    std::vector<PendingChange> pending;
    int dispatching = 0;
    std::vector<GestureRecognizer::Touch> visible;
    std::vector<int64_t> hidden;
    std::unordered_map<std::type_index, PassThrough> passThrough;
    std::function<Element*(Vec2)> hitTest;
    bool held = false;
};

}  // namespace engine
