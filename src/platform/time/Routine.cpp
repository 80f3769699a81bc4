/*
 * Runs coroutines in slices, from one wait to the next. An awaiter's await_suspend records in the
 * promise what is awaited; ResumeDue tests that record and hands due routines to Resume, which
 * runs them and destroys frames that have ended or been stopped. Stopping marks an entry, and
 * Sweep later removes it from the list. The depth counter puts off the sweeps in Resume and
 * StopAllFor while a routine or a pass is active, since callers up the stack still use the
 * entries.
 */
#include "platform/time/Routine.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/time/FrameClock.h"
#include "platform/time/Tween.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    const FrameClock& clock = Engine::Get().Clock();
    p.wait = Routine::promise_type::Wait::Seconds;
    p.resumeAt = clock.time + seconds;
    p.suspendedFrame = clock.frameCount;
}

void WaitFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Frame;
    p.suspendedFrame = Engine::Get().Clock().frameCount;
}

// A null or finished tween does not suspend at all, which is why await_suspend can use the pointer
// unchecked.
bool WaitTween::await_ready() const noexcept { return !tween || !tween->IsRunning(); }

void WaitTween::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Tween;
    // The weak reference does not prolong the tween's life, and IsDue can tell from it that the
    // tween is gone.
    p.tween = tween->weak_from_this();
    p.suspendedFrame = Engine::Get().Clock().frameCount;
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    // An empty routine gets id 0, which is never the first id handed out because nextId starts at
    // 1.
    if (!routine.handle) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->owner = owner;
    entry->handle = routine.handle;
    // Ownership moves to the entry; otherwise the parameter's destructor would destroy the same
    // frame again.
    routine.handle = {};
    Entry& e = *entry;
    entries.push_back(std::move(entry));
    // Copied before Resume, because a routine that finishes at once may be swept there, leaving e
    // dangling. The entry itself stays put if nested starts grow the vector, as it is held by
    // pointer.
    const RoutineId id = e.id;
    Resume(e);
    return id;
}

void RoutineScheduler::Resume(Entry& e) {
    e.running = true;
    ++depth;
    e.handle.resume();
    --depth;
    e.running = false;
    std::exception_ptr error;
    if (e.handle.done()) {
        // The promise lives inside the coroutine frame, so the error is taken out before the frame
        // is destroyed and rethrown only after the bookkeeping is done.
        error = e.handle.promise().error;
        e.stopped = true;
    }
    if (e.stopped && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
    if (depth == 0) Sweep();
    if (error) std::rethrow_exception(error);
}

// A running routine is only marked: its frame goes once it has suspended again.
void RoutineScheduler::StopEntry(Entry& e) {
    e.stopped = true;
    if (!e.running && e.handle) {
        e.handle.destroy();
        e.handle = {};
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries)
        if (e->id == id && !e->stopped) StopEntry(*e);
}

void RoutineScheduler::StopAllFor(const Component* owner) {
    for (auto& e : entries)
        if (e->owner == owner && !e->stopped) StopEntry(*e);
    if (depth == 0) Sweep();
}

void RoutineScheduler::Clear() {
    for (auto& e : entries)
        if (e->handle && !e->running) {
            e->handle.destroy();
            e->handle = {};
        }
    entries.clear();
}

bool RoutineScheduler::IsDue(const Routine::promise_type& p, const FrameClock& clock) {
    using Wait = Routine::promise_type::Wait;
    switch (p.wait) {
        case Wait::None: return true;
        case Wait::Frame: return clock.frameCount > p.suspendedFrame;
        // Waiting 0 seconds in frame 7 still resumes in frame 8 at the earliest. The small
        // tolerance covers a summed clock that lands just short of resumeAt.
        case Wait::Seconds: return clock.frameCount > p.suspendedFrame && clock.time >= p.resumeAt - 1e-9;
        case Wait::Tween: {
            const TweenHandle tween = p.tween.lock();
            return !tween || !tween->IsRunning();
        }
    }
    return true;
}

void RoutineScheduler::ResumeDue(const FrameClock& clock) {
    // Routines started during this pass are already past their first wait; only those that
    // existed when the pass began are looked at.
    const size_t count = entries.size();
    // Keeps indexes valid during the pass: a nested Start or StopAllFor will not sweep.
    ++depth;
    try {
        for (size_t i = 0; i < count && i < entries.size(); ++i) {
            Entry& e = *entries[i];
            if (e.stopped || !e.handle || !IsDue(e.handle.promise(), clock)) continue;
            // Cleared before resuming, because the routine records its next wait during Resume and
            // clearing afterwards would wipe that out.
            e.handle.promise().wait = Routine::promise_type::Wait::None;
            e.handle.promise().tween.reset();
            Resume(e);
        }
    } catch (...) {
        --depth;
        Sweep();
        throw;
    }
    --depth;
    Sweep();
}

void RoutineScheduler::Sweep() {
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [](const std::unique_ptr<Entry>& e) { return e->stopped && !e->running; }),
                  entries.end());
}

size_t RoutineScheduler::Count() const {
    // Stopped entries can linger until a sweep, so the vector's size would count too many.
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(), [](auto& e) { return !e->stopped; }));
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(entries.begin(), entries.end(), [id](auto& e) { return e->id == id && !e->stopped; });
}

}  // namespace engine
