#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads that run jobs in the order given: decoding and rasterising pictures. A job must
// not touch the engine's world; what it makes it hands over (RasterSlot). Destroying the pool
// drops the jobs not started and waits for those running. Where no thread can be started, Post
// runs the job itself.
class WorkerPool {
public:
    // 0 threads: a small pool sized to the processors (one left for the main thread, at most 4).
    explicit WorkerPool(int threads = 0);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Post(std::function<void()> job);
    // Returns when every job posted so far has finished.
    void WaitIdle();
    int Threads() const { return static_cast<int>(threads.size()); }

private:
    void Work();
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> jobs;
    int running = 0;
    bool stopping = false;
    std::vector<std::thread> threads;
};

}  // namespace engine
