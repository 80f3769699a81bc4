#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

class Component;
class Tween;
struct FrameClock;
using TweenHandle = std::shared_ptr<Tween>;
using RoutineId = uint64_t;

// A timed routine: a coroutine that a component starts on itself with StartRoutine and that
// waits with `co_await WaitSeconds{s}`, `co_await WaitFrame{}` or `co_await WaitTween{t}`.
// Write routines as member or free functions taking parameters by value: a capturing lambda
// that is itself a coroutine loses its captures at the first wait.
class Routine {
public:
    struct promise_type {
        enum class Wait { None, Seconds, Frame, Tween };
        Wait wait = Wait::None;
        double resumeAt = 0;
        uint64_t suspendedFrame = 0;
        std::weak_ptr<Tween> tween;
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();
    explicit operator bool() const { return static_cast<bool>(handle); }

private:
    friend class RoutineScheduler;
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// Resumes on the first frame at which the scaled clock has advanced by `seconds`, never in the
// frame it started waiting.
struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the next frame's routine pass.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes once the tween has completed or been killed (at once if it already has).
// Holds a plain pointer on purpose: g++ 12 may destroy the temporary awaiter of a co_await twice,
// which is harmless only for an awaiter without a destructor of its own.
struct WaitTween {
    WaitTween(const TweenHandle& handle) : tween(handle.get()) {}
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
    Tween* tween;
};

// Owns every suspended routine; the engine resumes due ones once per frame.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait. An exception it throws reaches the caller.
    RoutineId Start(Component* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAllFor(const Component* owner);
    void Clear();
    void ResumeDue(const FrameClock& clock);
    size_t Count() const;
    bool IsRunning(RoutineId id) const;

private:
    struct Entry {
        RoutineId id = 0;
        const Component* owner = nullptr;
        Routine::Handle handle;
        bool running = false;
        bool stopped = false;
    };
    static bool IsDue(const Routine::promise_type& p, const FrameClock& clock);
    void Resume(Entry& entry);
    void StopEntry(Entry& entry);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries;
    RoutineId nextId = 1;
    int depth = 0;
};

}  // namespace engine

static_assert(std::is_trivially_destructible_v<engine::WaitTween> && std::is_trivially_destructible_v<engine::WaitSeconds> &&
              std::is_trivially_destructible_v<engine::WaitFrame>);
