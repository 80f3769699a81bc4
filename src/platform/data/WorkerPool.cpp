#include "platform/data/WorkerPool.h"

#include <algorithm>
#include <system_error>

#ifdef __linux__
#include <pthread.h>
#endif

namespace engine {

WorkerPool::WorkerPool(int count) {
    if (count <= 0) count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
    try {
        for (int i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // No threads here (a browser page without them): the jobs run at once, in Post.
    }
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        jobs.clear();
    }
    wake.notify_all();
    for (std::thread& t : threads) t.join();
}

void WorkerPool::Post(std::function<void()> job) {
    if (threads.empty()) {
        job();
        return;
    }
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [&] { return jobs.empty() && running == 0; });
}

void WorkerPool::Work() {
#ifdef __linux__
    pthread_setname_np(pthread_self(), "kivo-loader");  // so that profiles tell the workers apart
#endif
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || !jobs.empty(); });
            if (stopping) return;
            job = std::move(jobs.front());
            jobs.pop_front();
            ++running;
        }
        job();  // jobs catch what they throw: a picture that fails still delivers
        {
            std::lock_guard lock(mutex);
            --running;
        }
        idle.notify_all();
    }
}

}  // namespace engine
