#include "platform/scene/Component.h"

#include "platform/scene/Engine.h"

namespace engine {

Component::~Component() = default;

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!owner || !owner->IsLive()) return;
    if (value)
        CallEnableIfNeeded();
    else
        CallDisableIfNeeded();
}

bool Component::IsActiveAndEnabled() const {
    return owner && enabled && owner->ActiveInHierarchy() && !owner->IsPendingDestroy() && !destroyed && !pendingDestroy;
}

void Component::CallEnableIfNeeded() {
    if (enableCalled || !awoken || destroyed || !enabled || !owner->ActiveInHierarchy()) return;
    enableCalled = true;
    everEnabled = true;
    OnEnable();
    auto waiting = std::move(waitingRoutines);
    waitingRoutines.clear();
    for (Routine& r : waiting) StartRoutine(std::move(r));
}

void Component::CallDisableIfNeeded() {
    if (!enableCalled) return;
    const bool elementInactive = !owner->ActiveInHierarchy() || owner->IsPendingDestroy();
    if (enabled && !elementInactive && !destroyed && !pendingDestroy) return;
    enableCalled = false;
    // Routines end with their element's activity, not with the component's enabled flag.
    if (elementInactive && Engine::Exists()) Engine::Get().Routines().StopAllFor(this);
    OnDisable();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner || owner->IsPendingDestroy() || destroyed || pendingDestroy) return 0;
    if (!owner->ActiveInHierarchy()) {
        // A creation step on an element that is not shown yet (a popup made under a hidden
        // panel) starts its routines when the element is first shown. Otherwise routines end
        // with their element's activity, so one started from a disable step does not start.
        if (!everEnabled) waitingRoutines.push_back(std::move(routine));
        return 0;
    }
    return Engine::Get().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Get().Routines().Stop(id); }

void Component::StopAllRoutines() { Engine::Get().Routines().StopAllFor(this); }

}  // namespace engine
