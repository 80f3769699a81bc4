#include "platform/Component.h"

#include "platform/Engine.h"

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
    OnEnable();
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
    // Routines end with their element's activity: one started while inactive or dying (from a
    // disable or destroy step) would outlive that rule, so it does not start.
    if (!owner || !owner->ActiveInHierarchy() || owner->IsPendingDestroy() || destroyed || pendingDestroy) return 0;
    return Engine::Get().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Get().Routines().Stop(id); }

void Component::StopAllRoutines() { Engine::Get().Routines().StopAllFor(this); }

}  // namespace engine
