/*
 * Runs queued jobs on worker threads, or on the caller's thread when there are none. Post wraps a
 * job as a single step for PostSteps, which queues it; Work takes jobs from the urgent queue
 * before the other and runs all their steps. Without threads, RunFor, Hurry and WaitIdle do that
 * work instead. The mutex guards both queues, the ticket counter, running and stopping, and is
 * released while a step runs.
 */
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
    // With 8 processors 7 is cut to 4; an unknown count, reported as 0, gives -1 and is raised to
    // 1.
    if (count <= 0) count = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
    // Threads started before a failure stay in use; only when none started do jobs wait for the
    // caller.
    try {
        for (int i = 0; i < count; ++i) threads.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
        // No threads here (a browser page without them): the jobs wait for RunFor.
    }
}

// A job that is running finishes all its steps before join returns, so what it uses must live
// until then.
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
    return PostSteps([job = std::move(job)] {
        job();
        return false;
    }, urgent);
}

uint64_t WorkerPool::PostSteps(std::function<bool()> step, bool urgent) {
    uint64_t ticket = 0;
    {
        std::lock_guard lock(mutex);
        ticket = nextTicket++;
        (urgent ? urgentJobs : laterJobs).push_back({ticket, std::move(step), urgent});
    }
    wake.notify_one();
    return ticket;
}

void WorkerPool::Hurry(uint64_t ticket) {
    Job now;
    {
        std::lock_guard lock(mutex);
        auto has = [&](const Job& j) { return j.ticket == ticket; };
        auto it = std::find_if(laterJobs.begin(), laterJobs.end(), has);
        if (!threads.empty()) {
            if (it == laterJobs.end()) return;
            // Set along with the move, so that the flag keeps naming the queue the job is in.
            it->urgent = true;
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
        now = std::move(*it);
        // Taken off the queue before it runs, so a nested call cannot start it twice.
        in->erase(it);
    }
    while (now.step()) {
    }  // outside the lock: it may post more
}

bool WorkerPool::TakeNext(Job& job) {
    std::lock_guard lock(mutex);
    std::deque<Job>& from = urgentJobs.empty() ? laterJobs : urgentJobs;
    if (from.empty()) return false;
    job = std::move(from.front());
    from.pop_front();
    return true;
}

void WorkerPool::PutBack(Job job) {
    std::lock_guard lock(mutex);
    (job.urgent ? urgentJobs : laterJobs).push_front(std::move(job));
}

// The time is checked only between steps: with 3 ms steps and a 4 ms slice, two steps run and the
// slice takes 6 ms.
bool WorkerPool::RunFor(double seconds) {
    if (!threads.empty()) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    Job job;
    while (TakeNext(job)) {
        bool more = job.step();
        while (more && std::chrono::steady_clock::now() < end) more = job.step();
        if (more) {
            PutBack(std::move(job));
            break;
        }
        if (std::chrono::steady_clock::now() >= end) break;
    }
    return Waiting();
}

bool WorkerPool::Waiting() const {
    std::lock_guard lock(mutex);
    return threads.empty() && (!urgentJobs.empty() || !laterJobs.empty());
}

void WorkerPool::WaitIdle() {
    if (threads.empty()) {
        Job job;
        // Jobs posted by these jobs are run too, as the loop ends only on empty queues.
        while (TakeNext(job))
            while (job.step()) {
            }
        return;
    }
    std::unique_lock lock(mutex);
    // Empty queues are not enough, since a job being run is in neither. A job must not call this:
    // it would wait for itself.
    idle.wait(lock, [&] { return urgentJobs.empty() && laterJobs.empty() && running == 0; });
}

void WorkerPool::Work() {
#ifdef __linux__
    pthread_setname_np(pthread_self(), "kivo-loader");  // so that profiles tell the workers apart
#endif
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex);
            // The condition is tested before sleeping, so a job posted before this thread got here
            // is not missed.
            wake.wait(lock, [&] { return stopping || !urgentJobs.empty() || !laterJobs.empty(); });
            if (stopping) return;
            std::deque<Job>& from = urgentJobs.empty() ? laterJobs : urgentJobs;
            job = std::move(from.front());
            from.pop_front();
            // Counted under the same lock as the removal, or WaitIdle could see empty queues and
            // no running job in between.
            ++running;
        }
        while (job.step()) {
        }  // jobs catch what they throw: a picture that fails still delivers
        {
            std::lock_guard lock(mutex);
            --running;
        }
        idle.notify_all();
    }
}

}  // namespace engine
