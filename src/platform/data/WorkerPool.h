#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads that run jobs: decoding and rasterising pictures. Urgent jobs (what is on screen)
// run before the others (preloads), each kind in the order given. A job must not touch the
// engine's world; what it makes it hands over (RasterSlot). Destroying the pool drops the jobs not
// started and waits for those running. Where no thread can be started (a browser page without
// them) the jobs wait on the caller's thread: RunFor runs them in slices between frames, Hurry runs
// one at once, WaitIdle all. A long job may come in steps (PostSteps), so that a slice stops
// inside it rather than run it all.
class WorkerPool {
public:
    // 0 threads: a small pool sized to the processors (one left for the main thread, at most 4);
    // noThreads: none, as where none can be started.
    static constexpr int noThreads = -1;
    explicit WorkerPool(int threads = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Returns the job's ticket, for Hurry.
    uint64_t Post(std::function<void()> job, bool urgent = true);
    // A job in steps: each call does one and returns whether more are left. Between two steps,
    // a slice of RunFor may end; the job then goes on first at the next one.
    uint64_t PostSteps(std::function<bool()> step, bool urgent = true);
    // Moves a job that waits among the others to the end of the urgent ones; nothing when it has
    // started already. Without threads, runs it now (urgent or not).
    void Hurry(uint64_t ticket);
    // Without threads: runs waiting jobs, urgent ones first, until `seconds` have passed (at least
    // one). Whether jobs still wait. With threads, nothing (false).
    bool RunFor(double seconds);
    // Without threads, whether jobs wait for RunFor.
    bool Waiting() const;
    // Returns when every job posted so far has finished.
    void WaitIdle();
    int Threads() const { return static_cast<int>(threads.size()); }

private:
    void Work();
    struct Job {
        uint64_t ticket;
        std::function<bool()> step;
        bool urgent;
    };
    // Without threads: the next waiting job, taken off its queue (none when none waits).
    bool TakeNext(Job& job);
    // Without threads: a job stopped between steps goes on before the others of its kind.
    void PutBack(Job job);
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> urgentJobs;
    std::deque<Job> laterJobs;
    uint64_t nextTicket = 1;
    int running = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace engine
