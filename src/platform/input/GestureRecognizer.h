#pragma once
#include <cstdint>
#include <vector>

#include "platform/scene/ListenerList.h"
#include "platform/math/Vec2.h"

namespace engine {

class GestureManager;

// A two-finger gesture fed by the GestureManager from the touches it lets through.
//
// Tracking starts when exactly two visible touches are down; the recognizer follows those two
// fingers until one of them lifts. It begins (Began) once its own threshold is passed while
// exactly two touches are down and no other running gesture blocks it, then reports Executing on
// every later movement of the two fingers, and Ended when one of them lifts. Tracked fingers that
// lift before the threshold was passed give Failed. Ended, Cancelled and Failed are reported and
// the recognizer is back at rest (Possible) right after the callbacks; returning to rest is not
// reported, so listeners see each state that carries news exactly once.
//
// Unless two recognizers are paired with AllowSimultaneousExecution, one that has begun keeps the
// other from beginning until it ends.
class GestureRecognizer {
public:
    enum class State { Possible, Began, Executing, Ended, Cancelled, Failed };
    struct Touch {
        int64_t id = 0;
        Vec2 position;
    };

    GestureRecognizer() = default;
    virtual ~GestureRecognizer();
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    State GetState() const { return state; }
    bool IsRunning() const { return state == State::Began || state == State::Executing; }

    // Called on every reported state and on every Executing update, with this recognizer.
    ListenerList<GestureRecognizer&>& StateUpdated() { return stateUpdated; }

    // Symmetric: each of the two may begin while the other runs.
    void AllowSimultaneousExecution(GestureRecognizer& other);
    void DisallowSimultaneousExecution(GestureRecognizer& other);
    bool CanExecuteSimultaneously(const GestureRecognizer& other) const;

    // Centre of the two tracked touches in screen pixels (y up); the last one while at rest.
    Vec2 FocusPoint() const { return focusPoint; }
    // Visible touches down at the latest update.
    int TouchCount() const { return touchCount; }

    // Back to rest. A running gesture is Cancelled; fingers that stay down are not picked up again
    // until the number of touches changes.
    void Reset();

protected:
    // The two tracked touches went down at a and b: the start of a possible gesture.
    virtual void StartTracking(Vec2 a, Vec2 b) = 0;
    // Whether the fingers at a and b have moved far enough from the start to begin.
    virtual bool PassedThreshold(Vec2 a, Vec2 b) const = 0;
    // Computes the values reported with the next update (change since the previous update).
    virtual void Measure(Vec2 a, Vec2 b) = 0;
    // Values at rest (no change).
    virtual void ClearValues() = 0;

private:
    friend class GestureManager;
    enum class Change { Down, Move, Up };

    // Called by the manager after each change of the visible touches (in landing order).
    void Feed(const std::vector<Touch>& visible, Change change);
    const Touch* FindTouch(const std::vector<Touch>& visible, int64_t id) const;
    void SetState(State next);

    State state = State::Possible;
    ListenerList<GestureRecognizer&> stateUpdated;
    std::vector<GestureRecognizer*> simultaneous;
    GestureManager* manager = nullptr;
    bool tracking = false;
    int64_t trackedIds[2] = {0, 0};
    Vec2 trackedPositions[2];
    Vec2 focusPoint;
    int touchCount = 0;
};

}  // namespace engine
