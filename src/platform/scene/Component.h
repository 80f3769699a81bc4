#pragma once
#include <memory>
#include <vector>

#include "platform/time/Routine.h"

namespace engine {

class Element;

// Behaviour attached to an element. The engine calls the steps below in this order:
//   Awake      once, when the component becomes part of the live world: inside the instantiation
//              of its tree (before that call returns), or inside AddComponent on a live element.
//   OnEnable   each time it becomes active and enabled (right after Awake when it already is).
//   Start      once, at the start of the first frame in which it is active and enabled,
//              before its first Update.
//   Update     once per frame while active and enabled. Game state changes belong here.
//   OnDisable  each time it stops being active and enabled; also before OnDestroy.
//   OnDestroy  once, when its element (or the component) is destroyed at the end of a frame.
// Deactivating the element stops the component's routines; so does destroying it.
class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Element& Owner() const { return *owner; }
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; it then resumes between frames until it
    // ends, the element is deactivated or destroyed, or it is stopped. On a dying element nothing
    // starts and 0 is returned; on one not shown yet it starts when the element is first shown.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Element;
    friend class Engine;
    void CallEnableIfNeeded();
    void CallDisableIfNeeded();

    Element* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;
    bool everEnabled = false;
    std::vector<Routine> waitingRoutines;
    bool destroyed = false;
    bool pendingDestroy = false;
};

}  // namespace engine

#include "platform/scene/Element.h"

template <class T>
T* engine::Component::GetComponent() const {
    return owner->GetComponent<T>();
}
