/*
 * Turns successive snapshots of the visible touches into a two-finger gesture's states. Feed picks
 * a pair and follows it by id, asking the derived class whether its threshold is passed and, once
 * it is, to measure the change. Each reported state goes through SetState, which calls the
 * listeners and then puts a finished gesture back at rest. Pairing for simultaneous execution is
 * kept as raw pointers in both recognizers' lists, so each change edits both sides.
 */
#include "platform/input/GestureRecognizer.h"

#include <algorithm>

#include "platform/input/GestureManager.h"

namespace engine {

GestureRecognizer::~GestureRecognizer() {
    // Peers hold a raw pointer to this object, so it must leave their lists before it is gone.
    for (GestureRecognizer* other : simultaneous) std::erase(other->simultaneous, this);
}

void GestureRecognizer::AllowSimultaneousExecution(GestureRecognizer& other) {
    if (&other == this || CanExecuteSimultaneously(other)) return;
    simultaneous.push_back(&other);
    other.simultaneous.push_back(this);
}

void GestureRecognizer::DisallowSimultaneousExecution(GestureRecognizer& other) {
    std::erase(simultaneous, &other);
    std::erase(other.simultaneous, this);
}

bool GestureRecognizer::CanExecuteSimultaneously(const GestureRecognizer& other) const {
    return std::find(simultaneous.begin(), simultaneous.end(), &other) != simultaneous.end();
}

void GestureRecognizer::Reset() {
    tracking = false;
    if (IsRunning()) {
        SetState(State::Cancelled);
    } else {
        // Nothing had begun, so rest is restored without calling the listeners.
        state = State::Possible;
        ClearValues();
    }
}

const GestureRecognizer::Touch* GestureRecognizer::FindTouch(const std::vector<Touch>& visible, int64_t id) const {
    auto it = std::find_if(visible.begin(), visible.end(), [id](const Touch& t) { return t.id == id; });
    return it == visible.end() ? nullptr : &*it;
}

void GestureRecognizer::SetState(State next) {
    state = next;
    stateUpdated.Invoke(*this);
    const bool finished = next == State::Ended || next == State::Cancelled || next == State::Failed;
    // A listener may have reset the recognizer already; then it is at rest anyway.
    if (finished && state == next) {
        state = State::Possible;
        ClearValues();
    }
}

void GestureRecognizer::Feed(const std::vector<Touch>& visible, Change change) {
    touchCount = static_cast<int>(visible.size());
    if (tracking) {
        const Touch* a = FindTouch(visible, trackedIds[0]);
        const Touch* b = FindTouch(visible, trackedIds[1]);
        if (a && b) {
            if (a->position == trackedPositions[0] && b->position == trackedPositions[1]) return;
            const bool begin = !IsRunning();
            // Returning here leaves the tracked positions and the derived class's reference at the
            // landing points, so slow movement still adds up towards the threshold.
            if (begin && (visible.size() != 2 || !PassedThreshold(a->position, b->position) ||
                          (manager && !manager->MayBegin(*this))))
                return;
            // Measured before the state is reported, so listeners read values that belong to this
            // update.
            Measure(a->position, b->position);
            trackedPositions[0] = a->position;
            trackedPositions[1] = b->position;
            focusPoint = (a->position + b->position) * 0.5f;
            SetState(begin ? State::Began : State::Executing);
            return;
        }
        // Control may go on to pick a new pair in the same call: with fingers 1, 2 and 3 down and
        // 1 and 2 tracked, lifting 1 ends that gesture and starts tracking 2 and 3.
        tracking = false;
        SetState(IsRunning() ? State::Ended : State::Failed);
        if (state != State::Possible) return;
    }
    // A new pair only when the number of fingers changes, so a reset gesture is not picked up
    // again by fingers that stay down.
    if (change == Change::Move || visible.size() != 2) return;
    tracking = true;
    for (int i = 0; i < 2; ++i) {
        trackedIds[i] = visible[i].id;
        trackedPositions[i] = visible[i].position;
    }
    focusPoint = (trackedPositions[0] + trackedPositions[1]) * 0.5f;
    StartTracking(trackedPositions[0], trackedPositions[1]);
}

}  // namespace engine
