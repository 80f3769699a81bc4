/*
 * Sorts fingers into two lists, visible ones that drive the gesture recognizers and hidden ones
 * that don't, and turns each change of the visible list into one pass over the recognizers.
 * HandleEvent changes the lists and Feed makes the pass, while a wheel notch goes through the same
 * lists as two made-up fingers. Recognizer callbacks can call back in, so the dispatching counter
 * marks a pass in progress, and additions or removals made meanwhile queue in pending until
 * FlushPending applies them in order.
 */
#include "platform/input/GestureManager.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Element.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/input/Overloaded.h"

namespace engine {

// Running recognizers are detached without a Reset, so destruction reports no Cancelled.
GestureManager::~GestureManager() {
    // Recognizers may outlive the manager in their owners' hands.
    for (Entry& e : recognizers) e.recognizer->manager = nullptr;
}

std::shared_ptr<GestureManager> GestureManager::Install(Engine& engine) {
    // A second call ends here, so the listeners below are not registered twice and no event is
    // handed out twice.
    if (GestureManager* existing = engine.FindService<GestureManager>()) return existing->shared_from_this();
    Input* input = &Input::Install(engine);
    auto manager = std::make_shared<GestureManager>();
    // The event system's raycast, found per touch, so it may be installed later or replaced.
    manager->SetHitTest([eng = &engine](Vec2 screen) -> Element* {
        EventSystem* events = eng->FindService<EventSystem>();
        return events ? events->Raycast(screen) : nullptr;
    });
    engine.SetService(manager);
    // The weak pointer keeps the listener from owning the manager; once the manager is gone, the
    // call does nothing.
    input->AddListener([weak = std::weak_ptr<GestureManager>(manager)](const InputEvent& event) {
        if (auto m = weak.lock()) m->HandleEvent(event);
    });
    engine.Scenes().AddActiveSceneChangedListener(
        [weak = std::weak_ptr<GestureManager>(manager)](const std::string&, const std::string&) {
            if (auto m = weak.lock()) m->SceneShown();
        });
    return manager;
}

void GestureManager::AddRecognizer(std::shared_ptr<GestureRecognizer> recognizer) {
    if (!recognizer) return;
    if (dispatching > 0) {
        pending.push_back({std::move(recognizer), true});
        return;
    }
    ApplyAdd(std::move(recognizer));
}

void GestureManager::RemoveRecognizer(GestureRecognizer& recognizer) {
    if (dispatching > 0) {
        // Drops an addition still waiting, so adding and then removing within one callback leaves
        // nothing to apply. A recognizer already in the list is marked and queued below instead.
        std::erase_if(pending, [&](const PendingChange& p) { return p.add && p.recognizer.get() == &recognizer; });
        for (Entry& e : recognizers)
            if (e.recognizer.get() == &recognizer && !e.removed) {
                // It hears nothing more of the event being handed out.
                e.removed = true;
                pending.push_back({e.recognizer, false});
            }
        return;
    }
    ApplyRemove(recognizer);
    // Changes made by its Cancelled callback.
    FlushPending();
}

// Adding a recognizer twice keeps its first entry and its place in the order.
void GestureManager::ApplyAdd(std::shared_ptr<GestureRecognizer> recognizer) {
    if (std::any_of(recognizers.begin(), recognizers.end(),
                    [&](const Entry& e) { return e.recognizer == recognizer; }))
        return;
    // Must come before the push, which moves the pointer out of the parameter.
    recognizer->manager = this;
    recognizers.push_back({std::move(recognizer), false});
}

void GestureManager::ApplyRemove(GestureRecognizer& recognizer) {
    auto it = std::find_if(recognizers.begin(), recognizers.end(),
                           [&](const Entry& e) { return e.recognizer.get() == &recognizer; });
    if (it == recognizers.end()) return;
    // Keep it alive through its Cancelled callback, whoever else lets go of it there.
    std::shared_ptr<GestureRecognizer> keep = it->recognizer;
    recognizers.erase(it);
    keep->manager = nullptr;
    // Counts as a pass, so changes made by the Cancelled callback go to pending and leave the list
    // alone. Nothing is flushed here; the callers, RemoveRecognizer and the loop in FlushPending,
    // do that.
    ++dispatching;
    keep->Reset();
    --dispatching;
}

void GestureManager::FlushPending() {
    // Repeats because removing a running recognizer calls listeners, which may queue more changes.
    // Each batch is taken out first, so those changes land in pending and not in the vector being
    // walked.
    while (!pending.empty()) {
        std::vector<PendingChange> changes = std::move(pending);
        pending.clear();
        for (PendingChange& p : changes) {
            if (p.add)
                ApplyAdd(std::move(p.recognizer));
            else
                ApplyRemove(*p.recognizer);
        }
    }
}

bool GestureManager::HasRecognizer(const GestureRecognizer& recognizer) const {
    bool has = std::any_of(recognizers.begin(), recognizers.end(), [&](const Entry& e) {
        return e.recognizer.get() == &recognizer && !e.removed;
    });
    // The last waiting change decides: a listed recognizer that was removed and then added again
    // reads false, false, true.
    for (const PendingChange& p : pending)
        if (p.recognizer.get() == &recognizer) has = p.add;
    return has;
}

// Gathers each recognizer from both lists once and asks HasRecognizer. With A and B listed, A
// removed and C added during a pass, the candidates are A, B and C, and the count is 2.
size_t GestureManager::RecognizerCount() const {
    std::vector<const GestureRecognizer*> seen;
    for (const Entry& e : recognizers) seen.push_back(e.recognizer.get());
    for (const PendingChange& p : pending) seen.push_back(p.recognizer.get());
    // Brings equal pointers together for unique; std::less orders unrelated pointers, which a
    // plain < does not guarantee.
    std::sort(seen.begin(), seen.end(), std::less<const GestureRecognizer*>());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    return static_cast<size_t>(std::count_if(seen.begin(), seen.end(), [this](const GestureRecognizer* r) {
        return HasRecognizer(*r);
    }));
}

bool GestureManager::LetsTouchesPass(const Element& element) const {
    if (passThrough.empty()) return false;
    for (const Element* e = &element; e; e = e->Parent())
        for (const auto& component : e->Components())
            for (const auto& [type, entry] : passThrough)
                if (entry.matches(*component)) return true;
    return false;
}

bool GestureManager::IsHidden(int64_t pointerId) const {
    return std::find(hidden.begin(), hidden.end(), pointerId) != hidden.end();
}

// A recognizer marked as removed no longer blocks others, even if it is still running until its
// Reset.
bool GestureManager::MayBegin(const GestureRecognizer& recognizer) const {
    for (const Entry& e : recognizers) {
        const GestureRecognizer& other = *e.recognizer;
        if (&other == &recognizer || e.removed) continue;
        if (other.IsRunning() && !recognizer.CanExecuteSimultaneously(other)) return false;
    }
    return true;
}

void GestureManager::Feed(GestureRecognizer::Change change) {
    ++dispatching;
    // Additions and removals wait, so the list stays as it is while it is walked.
    for (size_t i = 0; i < recognizers.size(); ++i) {
        if (recognizers[i].removed) continue;
        std::shared_ptr<GestureRecognizer> r = recognizers[i].recognizer;
        r->Feed(visible, change);
    }
    --dispatching;
    // Passes can nest, for instance when a callback calls SetHeld, so the queue waits for the
    // outermost one.
    if (dispatching == 0) FlushPending();
}

// An unknown id does nothing, so callers may lift a finger without checking it first. A hidden
// finger goes without a Feed, since the recognizers never saw it.
void GestureManager::PointerLifted(int64_t pointerId) {
    if (IsHidden(pointerId)) {
        std::erase(hidden, pointerId);
        return;
    }
    auto it = std::find_if(visible.begin(), visible.end(),
                           [pointerId](const GestureRecognizer::Touch& t) { return t.id == pointerId; });
    if (it == visible.end()) return;
    visible.erase(it);
    Feed(GestureRecognizer::Change::Up);
}

void GestureManager::PlayWheel(const MouseWheel& wheel) {
    if (held || !(std::isfinite(wheel.steps) && wheel.steps != 0) || !visible.empty() || !hidden.empty()) return;
    if (Element* hit = hitTest ? hitTest(wheel.position) : nullptr; hit && !LetsTouchesPass(*hit)) return;
    // Far apart, so that the wake-up move is a tiny part of the distance; it goes the same way as
    // the notch and is large enough for any sensible threshold.
    constexpr float halfDistance = 50000;
    // The distance goes from 100000 to 102000 or about 98039 pixels, far past the default pinch
    // threshold of 10.
    constexpr float wakeScale = 1.02f;
    // Four times the default twist threshold of 0.05.
    constexpr float wakeRadians = 0.2f;
    const bool grow = wheel.steps > 0;
    // A flood of notches at once still turns less than half a circle.
    const float steps = std::clamp(wheel.steps, -10.0f, 10.0f);
    // One notch up gives 1.1, one down about 0.909, and the limit of ten up about 2.59.
    const float scaleBy = std::pow(wheelScaleStep, steps);
    const float turnBy = wheelTurnRadians * steps;
    // Both fingers are placed before the single Feed, so recognizers never measure a half-moved
    // pair.
    auto place = [&](float half, float angle) {
        const Vec2 arm{half * std::cos(angle), half * std::sin(angle)};
        visible[0].position = wheel.position - arm;
        visible[1].position = wheel.position + arm;
        Feed(GestureRecognizer::Change::Move);
    };
    visible.push_back({wheelFingerIds[0], wheel.position - Vec2{halfDistance, 0}});
    Feed(GestureRecognizer::Change::Down);
    visible.push_back({wheelFingerIds[1], wheel.position + Vec2{halfDistance, 0}});
    Feed(GestureRecognizer::Change::Down);
    if (wheel.turn) {
        const float wake = grow ? wakeRadians : -wakeRadians;
        place(halfDistance, wake);
        place(halfDistance, wake + turnBy);
    } else {
        const float wake = grow ? halfDistance * wakeScale : halfDistance / wakeScale;
        place(wake, 0);
        // Scaling from the wake distance makes the ratio between the two moves exactly the notch:
        // 51000 to 56100 from the mouse is 1.1.
        place(wake * scaleBy, 0);
    }
    // A callback may have reset everything; lift whatever of the pair is still down.
    for (int64_t id : wheelFingerIds) PointerLifted(id);
}

void GestureManager::SceneShown() {
    // Fingers that went down on the scene before drive nothing of the new one until they lift.
    std::vector<int64_t> down;
    // The ids are copied because PointerLifted erases from visible.
    for (const auto& t : visible) down.push_back(t.id);
    for (int64_t id : down) {
        // Lifting comes before hiding: PointerLifted looks in hidden first, and would otherwise
        // just take the id out again and leave the finger visible.
        PointerLifted(id);
        hidden.push_back(id);
    }
}

void GestureManager::SetHeld(bool on) {
    // Acts when the hold starts, not on repeated calls. Ending the hold reveals nothing: fingers
    // hidden meanwhile stay so until they lift.
    if (on && !held) SceneShown();
    held = on;
}

void GestureManager::HandleEvent(const InputEvent& event) {
    std::visit(Overloaded{
                   [&](const PointerDown& e) {
                       // A repeated down of a finger we know ends its old touch first.
                       PointerLifted(e.id);
                       // A finger beside the game's area skips the hit test and so counts as
                       // landing on nothing, which makes it visible unless held.
                       Element* hit = hitTest && !e.beside && !held ? hitTest(e.position) : nullptr;
                       if (held || (hit && !LetsTouchesPass(*hit))) {
                           hidden.push_back(e.id);
                           return;
                       }
                       visible.push_back({e.id, e.position});
                       Feed(GestureRecognizer::Change::Down);
                   },
                   [&](const PointerMove& e) {
                       auto it = std::find_if(visible.begin(), visible.end(),
                                              [&](const GestureRecognizer::Touch& t) { return t.id == e.id; });
                       // Hidden and unknown fingers stop here, as does a move to the same
                       // position, so no empty update is sent.
                       if (it == visible.end() || it->position == e.position) return;
                       it->position = e.position;
                       Feed(GestureRecognizer::Change::Move);
                   },
                   [&](const PointerUp& e) { PointerLifted(e.id); },
                   [&](const MouseWheel& e) { PlayWheel(e); },
                   [&](const FocusChanged& e) {
                       // Fingers down when the game went away will not lift here.
                       if (e.gained) return;
                       // Hidden fingers are included, because an id left behind would keep
                       // PlayWheel ignoring every notch.
                       std::vector<int64_t> down;
                       for (const auto& t : visible) down.push_back(t.id);
                       down.insert(down.end(), hidden.begin(), hidden.end());
                       for (int64_t id : down) PointerLifted(id);
                   },
                   [](const auto&) {},
               },
               event);
}

}  // namespace engine
