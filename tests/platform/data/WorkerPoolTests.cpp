/*
 * Checks the order in which queued jobs run, using a pool with a single thread so that the
 * recorded order is exact.
 */
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <vector>

#include "platform/data/WorkerPool.h"

namespace engine {
namespace {

TEST(WorkerPoolTest, UrgentJobsAndHurriedOnesRunBeforeTheOthers) {
    WorkerPool pool(1);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::mutex mutex;
    std::vector<int> order;
    auto record = [&](int n) {
        return [&, n] {
            std::lock_guard lock(mutex);
            order.push_back(n);
        };
    };
    pool.Post([released] { released.wait(); });  // holds the only thread while the queue fills
    pool.Post(record(1), false);
    const uint64_t second = pool.Post(record(2), false);
    pool.Post(record(3), false);
    pool.Post(record(4));
    pool.Hurry(second);
    pool.Hurry(second);  // already among the urgent ones: nothing changes
    release.set_value();
    pool.WaitIdle();
    // Job 4 is urgent by default and goes first; hurried job 2 lines up behind it, ahead of 1 and
    // 3, which keep their posting order.
    EXPECT_EQ(order, (std::vector<int>{4, 2, 1, 3}));
}

}  // namespace
}  // namespace engine
