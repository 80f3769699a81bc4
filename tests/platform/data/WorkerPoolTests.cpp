/*
 * Checks the order in which a WorkerPool runs its jobs, with one thread and with none. Jobs are
 * urgent unless posted with false, and Hurry moves a waiting one up by the number Post or
 * PostSteps returned. A job in steps is called again for as long as it returns true. Without
 * threads the work is done on the caller's thread, inside RunFor, Hurry and WaitIdle.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "platform/data/WorkerPool.h"

namespace engine {
namespace {

TEST(WorkerPoolTest, UrgentJobsAndHurriedOnesRunBeforeTheOthers) {
    WorkerPool pool(1);
    std::promise<void> release;
    // A shared_future can be copied, so the lambda that captures it can be copied too.
    std::shared_future<void> released = release.get_future().share();
    std::mutex mutex;
    std::vector<int> order;
    auto record = [&](int n) {
        return [&, n] {
            std::lock_guard lock(mutex);
            order.push_back(n);
        };
    };
    // It is urgent and posted first, so it comes before the rest even if the thread starts late.
    pool.Post([released] { released.wait(); });  // holds the only thread while the queue fills
    pool.Post(record(1), false);
    const uint64_t second = pool.Post(record(2), false);
    pool.Post(record(3), false);
    pool.Post(record(4));
    pool.Hurry(second);
    pool.Hurry(second);  // already among the urgent ones: nothing changes
    release.set_value();
    pool.WaitIdle();
    // Job 4 was urgent from the start, 2 joined behind it when hurried, and 1 and 3 keep their
    // order.
    EXPECT_EQ(order, (std::vector<int>{4, 2, 1, 3}));
}

TEST(WorkerPoolTest, WithoutThreadsASliceStopsInsideAJobInStepsAndGoesOnWithItFirst) {
    WorkerPool pool(WorkerPool::noThreads);
    std::vector<std::string> done;
    // A slice of no time runs one step.
    auto steps = [&](std::string name, int count) {
        // With a count of 3 this writes name0, name1 and name2, returning true, true and false.
        return [&done, name, count, left = count]() mutable {
            done.push_back(name + std::to_string(count - left));
            return --left > 0;
        };
    };
    pool.PostSteps(steps("a", 5), false);
    pool.Post([&] { done.push_back("b"); }, false);
    EXPECT_TRUE(pool.RunFor(0));
    EXPECT_TRUE(pool.RunFor(0));
    EXPECT_EQ(done, (std::vector<std::string>{"a0", "a1"}));
    // Job "a" has stopped after a1; this one overtakes it without losing its place ahead of "b".
    const uint64_t urgent = pool.PostSteps(steps("u", 3));
    EXPECT_TRUE(pool.RunFor(0));
    EXPECT_TRUE(pool.RunFor(0));
    EXPECT_EQ(done, (std::vector<std::string>{"a0", "a1", "u0", "u1"})) << "urgent work before a stopped job";
    pool.Hurry(urgent);
    EXPECT_EQ(done.back(), "u2") << "a hurried job runs to its end";
    pool.WaitIdle();
    EXPECT_EQ(done, (std::vector<std::string>{"a0", "a1", "u0", "u1", "u2", "a2", "a3", "a4", "b"}));
    EXPECT_FALSE(pool.Waiting());
}

TEST(WorkerPoolTest, AThreadRunsAJobInStepsToItsEnd) {
    WorkerPool pool(1);
    std::atomic<int> steps{0};
    // Returns true at 1, 2 and 3 and false at 4, so exactly four steps run.
    pool.PostSteps([&] { return ++steps < 4; });
    pool.WaitIdle();
    EXPECT_EQ(steps, 4);
}

}  // namespace
}  // namespace engine
