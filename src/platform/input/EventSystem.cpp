/*
 * Turns input events into calls on the handler components of the element tree. Install connects
 * the system to Input and to scene changes; HandleEvent then takes each pointer through
 * PointerWentDown, PointerMoved and PointerWentUp, which share one PointerState per pointer id.
 * Targets are found by a Raycast and a walk up the parents from the element hit. Interrupted
 * presses also end through PointerWentUp, with the click turned off. A scene change records its
 * time and the tap that led to it, from which HasSettled judges later presses.
 */
#include "platform/input/EventSystem.h"

#include <cmath>

#include <algorithm>
#include <vector>

#include "platform/input/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/input/Input.h"
#include "platform/ui/Mask.h"
#include "platform/input/PointerHandlers.h"

namespace engine {

namespace {

// Edges count as inside; a polygon without area contains nothing. Either winding.
bool InsideConvex(const std::vector<Vec2>& polygon, Vec2 p) {
    if (polygon.size() < 3) return false;
    bool anyPositive = false;
    bool anyNegative = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        // The sign tells on which side of the edge the point lies: for a = (0,0), b = (10,0) and p
        // = (5,3) it is 10 * 3 - 0 * 5 = 30, the left side. An inside point has the same side for
        // all edges.
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (cross > 0) anyPositive = true;
        if (cross < 0) anyNegative = true;
    }
    // Both signs mean outside. Neither means that every product was zero, as in a polygon
    // collapsed to a point or a line through p. A point on an edge gives zero there and leaves the
    // decision to the other edges.
    return anyPositive != anyNegative;
}

// Searches depth first. The masks are tested before the children, so a miss cuts off the whole
// subtree, the element's own graphics included.
Element* HitInTree(Element& e, Vec2 worldPoint) {
    if (!e.ActiveInHierarchy() || e.IsPendingDestroy()) return nullptr;
    for (auto& c : e.Components()) {
        const auto* mask = dynamic_cast<const Mask*>(c.get());
        if (mask && mask->IsActiveAndEnabled() && !InsideConvex(mask->WorldPolygon(), worldPoint)) return nullptr;
    }
    // Later siblings and children are drawn over earlier ones and over their parent.
    const auto& children = e.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Element* hit = HitInTree(**it, worldPoint)) return hit;
    const auto& components = e.Components();
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        const auto* g = dynamic_cast<const Graphic*>(it->get());
        if (g && g->IsActiveAndEnabled() && g->ReceivesTouches() && g->HitTest(worldPoint)) return &e;
    }
    return nullptr;
}

// The hit element or its nearest ancestor with an active, enabled component of one of the kinds.
template <class... Handler>
Element* FindHandler(Element* from) {
    // The walk begins at the hit element itself, and a null start gives null, so the result of a
    // Raycast that missed can be passed straight in.
    for (Element* e = from; e; e = e->Parent())
        for (auto& c : e->Components())
            if (c->IsActiveAndEnabled() && ((dynamic_cast<Handler*>(c.get()) != nullptr) || ...)) return e;
    return nullptr;
}

// Calls every active, enabled handler of the kind on the target element, in component order.
template <class Handler, class Call>
void Execute(const Ref<Element>& target, Call call) {
    Element* e = target.Get();
    if (!e) return;
    // A handler may add or remove components, which would upset a loop over the live list.
    // Components added during the calls are not called this time.
    std::vector<Component*> snapshot;
    for (auto& c : e->Components()) snapshot.push_back(c.get());
    for (Component* c : snapshot) {
        // An earlier handler may have removed the element or this component (a scene loaded at once).
        e = target.Get();
        if (!e) return;
        const auto& now = e->Components();
        // Only addresses are compared here, so a pointer to a removed component is dropped without
        // being dereferenced.
        if (std::none_of(now.begin(), now.end(), [c](auto& owned) { return owned.get() == c; })) continue;
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<Handler*>(c)) call(*h);
    }
}

}  // namespace

EventSystem::EventSystem(Engine& engine_) : engine(engine_) {}

std::shared_ptr<EventSystem> EventSystem::Install(Engine& engine) {
    auto system = std::make_shared<EventSystem>(engine);
    engine.SetService<EventSystem>(system);
    Input& input = Input::Install(engine);
    // Only the installed system acts: one that was replaced stays silent even if someone holds it.
    std::weak_ptr<EventSystem> weak = system;
    Engine* eng = &engine;
    // Returns a shared pointer, so the system stays alive until the event is handled even if a
    // handler replaces the service meanwhile.
    auto current = [weak, eng]() -> std::shared_ptr<EventSystem> {
        auto s = weak.lock();
        return s && eng->FindService<EventSystem>() == s.get() ? s : nullptr;
    };
    input.AddListener([current](const InputEvent& event) {
        if (auto s = current()) s->HandleEvent(event);
    });
    engine.Scenes().AddActiveSceneChangedListener([current](const std::string&, const std::string&) {
        if (auto s = current()) s->SceneShown();
    });
    return system;
}

Element* EventSystem::Raycast(Vec2 screen) const {
    Element& world = engine.World();
    Canvas::FitAll(world, Camera::ScreenWidth(), Camera::ScreenHeight());
    const Vec2 p = Camera::Main().ScreenToWorld(screen);
    const std::vector<Element*> tops = Canvas::TopLevelsInDrawOrder(world);
    // The canvas drawn last lies on top, so the search runs backwards and stops at the first hit.
    for (auto it = tops.rbegin(); it != tops.rend(); ++it)
        if (Element* hit = HitInTree(**it, p)) return hit;
    return nullptr;
}

void EventSystem::SceneShown() {
    sceneShownAt = engine.Clock().unscaledTime;
    // PointerWentUp leaves the pending tap when a click asks for a load. A scene that no tap led
    // to gets an empty leadingTap, and then only the shorter wait applies.
    leadingTap = pendingLeadingTap;
    pendingLeadingTap.reset();
    // Their presses belonged to the scene before: what of it stays (a kept-alive panel) is let go
    // without a click, and the new scene hears nothing of them until they lift.
    std::vector<int64_t> ids;
    // The ids are copied first because PointerWentUp erases from the map and runs handlers that
    // may change it further.
    for (const auto& [id, state] : pointers) ids.push_back(id);
    for (int64_t id : ids) {
        if (auto it = pointers.find(id); it != pointers.end()) PointerWentUp(id, it->second.data.position, false);
        // The finger is still down: its moves find no entry in pointers, and this mark lets
        // HandleEvent swallow its lift.
        stalePointers.insert(id);
    }
}

bool EventSystem::SceneHasSettled() const {
    // Before a first scene change sceneShownAt is far in the past, so keys are not held back then.
    return engine.Clock().unscaledTime - sceneShownAt >= sameSpotSettleSeconds;
}

bool EventSystem::HasSettled(const Element& control, const PointerEventData& press) const {
    // The time of the press counts, not that of the release, so holding a finger down does not
    // make an early press valid. A press from before the scene has a negative age and is refused.
    // At 0.3 s a press is refused everywhere, at 0.6 s only on the control under the leading tap,
    // and at 0.9 s nowhere.
    const double age = press.pressTime - sceneShownAt;
    if (age >= sameSpotSettleSeconds) return true;
    if (age < settleSeconds) return false;
    if (!leadingTap) return true;
    // The spot is looked up in the present scene. The walk up the parents makes a tap on a
    // control's child count as one on the control.
    for (const Element* e = Raycast(*leadingTap); e; e = e->Parent())
        if (e == &control) return false;
    return true;
}

void EventSystem::HandleEvent(const InputEvent& event) {
    if (const auto* down = std::get_if<PointerDown>(&event)) {
        // A new press makes the id usable again, even if the lift from the earlier scene did not
        // arrive.
        stalePointers.erase(down->id);
        if (down->beside) {
            // Nothing to press there; a press of the same finger that never lifted ends.
            if (auto it = pointers.find(down->id); it != pointers.end())
                PointerWentUp(down->id, it->second.data.position, false);
            return;
        }
        PointerWentDown(down->id, down->position);
    } else if (const auto* move = std::get_if<PointerMove>(&event)) {
        // Moves of a pointer without a tracked press are dropped.
        auto it = pointers.find(move->id);
        if (it != pointers.end()) PointerMoved(it->second, move->position);
    } else if (const auto* up = std::get_if<PointerUp>(&event)) {
        if (stalePointers.erase(up->id) != 0) return;
        PointerWentUp(up->id, up->position, true);
    } else if (const auto* wheel = std::get_if<MouseWheel>(&event)) {
        if (wheel->turn || !std::isfinite(wheel->steps) || wheel->steps == 0) return;
        const Ref<Element> target(FindHandler<IScrollHandler>(Raycast(wheel->position)));
        PointerEventData data;
        // The wheel has no press to track: this data serves the one call and does not enter
        // pointers.
        data.pointerId = -1;
        data.position = data.pressPosition = wheel->position;
        Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(data, wheel->steps); });
    } else if (const auto* focus = std::get_if<FocusChanged>(&event); focus && !focus->gained) {
        // Fingers that were down when the game went away never lift here: end their presses
        // without a click, so nothing stays held and no later touch completes a stale click.
        std::vector<int64_t> ids;
        for (auto& [id, state] : pointers) ids.push_back(id);
        for (int64_t id : ids) PointerWentUp(id, pointers.at(id).data.position, false);
        // A lift that still arrives after this finds no entry in pointers, and PointerWentUp
        // ignores it.
        stalePointers.clear();
    }
}

// The element pointers are taken from the Refs at each dispatch, not stored at the press, because
// the elements may go away in between.
PointerEventData EventSystem::DataFor(const PointerState& state) const {
    PointerEventData data = state.data;
    data.pointerPress = state.press.Get();
    data.pointerDrag = state.drag.Get();
    return data;
}

void EventSystem::PointerWentDown(int64_t id, Vec2 position) {
    // A second press of a pointer that never lifted ends the first one, without its click.
    if (auto it = pointers.find(id); it != pointers.end()) PointerWentUp(id, it->second.data.position, false);

    Element* hit = Raycast(position);
    PointerState state;
    state.data.pointerId = id;
    state.data.position = position;
    state.data.pressPosition = position;
    // A position of (0,0) stands for no element hit, here and in the later events.
    state.data.currentHitScreenPosition = hit ? position : Vec2{0, 0};
    state.data.pressHitScreenPosition = state.data.currentHitScreenPosition;
    state.data.pressTime = engine.Clock().unscaledTime;
    // The targets are looked up separately, so an inner element may take the press while an
    // ancestor takes the click.
    Element* downTarget = FindHandler<IPointerDownHandler>(hit);
    Element* clickTarget = FindHandler<IPointerClickHandler>(hit);
    state.clickTarget = clickTarget;
    state.press = downTarget ? downTarget : clickTarget ? clickTarget : FindHandler<IPointerUpHandler>(hit);
    state.drag = FindHandler<IBeginDragHandler, IDragHandler>(hit);
    // Stored before any handler runs, so a scene shown from within OnPointerDown finds this
    // pointer and can end it.
    pointers[id] = state;

    PointerEventData data = DataFor(state);
    Execute<IPointerDownHandler>(Ref<Element>(downTarget), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::PointerMoved(PointerState& state, Vec2 position) {
    state.data.delta = position - state.data.position;
    state.data.position = position;
    Element* over = Raycast(position);
    state.data.currentHitScreenPosition = over ? position : Vec2{0, 0};
    if (Element* press = state.press.Get()) {
        bool inside = false;
        // Being over a descendant of the press owner counts as being over the owner.
        for (Element* e = over; e && !inside; e = e->Parent()) inside = e == press;
        // Enter and exit are sent only on a change. overPress starts true, so sliding off a button
        // gives an exit first and sliding back an enter.
        if (inside != state.overPress) {
            state.overPress = inside;
            PointerEventData data = DataFor(state);
            const Ref<Element> target = state.press;
            if (inside) Execute<IPointerEnterHandler>(target, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
            else Execute<IPointerExitHandler>(target, [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
        }
    }

    // The distance is taken from the press point, so slow drift adds up. From (100,100), a move to
    // (106,108) is exactly 10 pixels and starts nothing; (107,108) is about 10.6 and starts the
    // drag.
    if (!state.data.dragging && state.drag &&
        Vec2::Distance(position, state.data.pressPosition) > dragThreshold) {
        state.data.dragging = true;
        const Ref<Element> drag = state.drag;
        PointerEventData data = DataFor(state);
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // The drag is taken elsewhere: the element that owned the press is released now.
        if (state.press && state.press.Get() != drag.Get()) {
            const Ref<Element> press = state.press;
            // Cleared before the call, so the lift does not send a second OnPointerUp and later
            // moves send no enter or exit.
            state.press = Ref<Element>();
            data.pointerPress = nullptr;
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        }
    }
    // Not an else branch: the move that begins a drag also delivers its first OnDrag, so that
    // movement is not lost.
    if (state.data.dragging) {
        PointerEventData data = DataFor(state);
        Execute<IDragHandler>(state.drag, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::PointerWentUp(int64_t id, Vec2 position, bool mayClick) {
    auto it = pointers.find(id);
    if (it == pointers.end()) return;
    // A lift at a new position is first played as a move, so it can still start a drag and thereby
    // cancel the click.
    if (position != it->second.data.position) PointerMoved(it->second, position);
    // The state is copied and its entry erased before the up, click and end-drag handlers run, so
    // a scene change they cause does not end this pointer again.
    const PointerState state = it->second;
    pointers.erase(it);

    Element* over = Raycast(position);
    PointerEventData data = DataFor(state);
    data.delta = {0, 0};
    data.currentHitScreenPosition = over ? position : Vec2{0, 0};
    Execute<IPointerUpHandler>(state.press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Click targets are compared, not the elements hit, so pressing a button's icon and releasing
    // on its label still clicks.
    if (mayClick && !state.data.dragging && state.clickTarget &&
        FindHandler<IPointerClickHandler>(over) == state.clickTarget.Get()) {
        // Noted before the click, so that a tap is remembered as the leading one only if its own
        // handlers asked for the load.
        const bool loading = engine.Scenes().HasPendingLoad();
        Execute<IPointerClickHandler>(state.clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        if (!loading && engine.Scenes().HasPendingLoad()) pendingLeadingTap = position;
    }
    // Sent whatever mayClick says, so a drag cut short by a scene change or lost focus also gets
    // its end.
    if (state.data.dragging)
        Execute<IEndDragHandler>(state.drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
}

}  // namespace engine
