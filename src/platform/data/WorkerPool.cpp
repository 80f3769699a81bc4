/*
 * Runs posted jobs on worker threads that share two queues, a ticket counter and a count of
 * running jobs, all guarded by one mutex. Post queues a job and wakes a worker; Work takes it out
 * under the lock and runs it without the lock, so that other threads can post meanwhile.
 */
#include "platform/data/WorkerPool.h"

#include <algorithm>
#include <system_error>

#ifdef __linux__
#include <pthread.h>
#endif

namespace engine {

WorkerPool::WorkerPool(int count) {
    // hardware_concurrency may return 0, which the clamp turns into 1 thread; 8 processors give 7,
    // clamped to 4.
    if (count <= 0) count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
    // If a later thread fails to start, those already started stay in the vector and serve the
    // queues.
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
        urgentJobs.clear();
        laterJobs.clear();
    }
    wake.notify_all();
    for (std::thread& t : threads) t.join();
}

uint64_t WorkerPool::Post(std::function<void()> job, bool urgent) {
    if (threads.empty()) {
        job();
        // Tickets of queued jobs start at 1, so Hurry finds nothing for 0.
        return 0;
    }
    uint64_t ticket = 0;
    {
        std::lock_guard lock(mutex);
        ticket = nextTicket++;
        (urgent ? urgentJobs : laterJobs).push_back({ticket, std::move(job)});
    }
    wake.notify_one();
    return ticket;
}

void WorkerPool::Hurry(uint64_t ticket) {
    std::lock_guard lock(mutex);
    auto it = std::find_if(laterJobs.begin(), laterJobs.end(), [&](const Job& j) { return j.ticket == ticket; });
    if (it == laterJobs.end()) return;
    urgentJobs.push_back(std::move(*it));
    laterJobs.erase(it);
}

void WorkerPool::WaitIdle() {
    std::unique_lock lock(mutex);
    // A job leaves its queue before it runs, so empty queues alone do not mean that the work is
    // done.
    idle.wait(lock, [&] { return urgentJobs.empty() && laterJobs.empty() && running == 0; });
}

void WorkerPool::Work() {
#ifdef __linux__
    pthread_setname_np(pthread_self(), "kivo-loader");  // so that profiles tell the workers apart
#endif
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex);
            wake.wait(lock, [&] { return stopping || !urgentJobs.empty() || !laterJobs.empty(); });
            if (stopping) return;
            std::deque<Job>& from = urgentJobs.empty() ? laterJobs : urgentJobs;
            job = std::move(from.front().run);
            from.pop_front();
            // Counted under the same lock as the removal, or WaitIdle could see the pool as idle
            // in between.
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
