#include "platform/data/WorkerPool.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#ifdef __linux__
#include <pthread.h>
#endif

namespace engine {

WorkerPool::WorkerPool(int count) {
    if (count == noThreads) return;
    if (count <= 0) count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
    try {
        for (int i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // No threads here (a browser page without them): the jobs wait for RunFor.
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
    std::function<void()> now;
    {
        std::lock_guard lock(mutex);
        auto has = [&](const Job& j) { return j.ticket == ticket; };
        auto it = std::find_if(laterJobs.begin(), laterJobs.end(), has);
        if (!threads.empty()) {
            if (it == laterJobs.end()) return;
            urgentJobs.push_back(std::move(*it));
            laterJobs.erase(it);
            return;
        }
        std::deque<Job>* in = &laterJobs;
        if (it == laterJobs.end()) {
            in = &urgentJobs;
            it = std::find_if(urgentJobs.begin(), urgentJobs.end(), has);
            if (it == urgentJobs.end()) return;
        }
        now = std::move(it->run);
        in->erase(it);
    }
    now();  // outside the lock: it may post more
}

std::function<void()> WorkerPool::TakeNext() {
    std::lock_guard lock(mutex);
    std::deque<Job>& from = urgentJobs.empty() ? laterJobs : urgentJobs;
    if (from.empty()) return {};
    std::function<void()> job = std::move(from.front().run);
    from.pop_front();
    return job;
}

bool WorkerPool::RunFor(double seconds) {
    if (!threads.empty()) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        std::function<void()> job = TakeNext();
        if (!job) return false;
        job();
    } while (std::chrono::steady_clock::now() < end);
    return Waiting();
}

bool WorkerPool::Waiting() const {
    std::lock_guard lock(mutex);
    return threads.empty() && (!urgentJobs.empty() || !laterJobs.empty());
}

void WorkerPool::WaitIdle() {
    if (threads.empty()) {
        while (std::function<void()> job = TakeNext()) job();
        return;
    }
    std::unique_lock lock(mutex);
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
