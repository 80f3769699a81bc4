/*
 * Pins down a seeded number generator: int ranges leave out the upper bound, float ranges include
 * it, and equal seeds give equal sequences. Seeds are fixed, so a check that every value turns up
 * cannot fail by chance.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

#include "platform/data/Random.h"

namespace engine {
namespace {

TEST(RandomTest, IntRangeExcludesMaxAndReachesEveryValue) {
    struct Case {
        int min, max;
    };
    for (Case c : {Case{0, 10}, Case{-3, 2}, Case{4, 5}}) {
        Random random(17);
        std::set<int> seen;
        for (int i = 0; i < 1000; ++i) {
            int v = random.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // All draws were inside the range, so a full count means each value came up: -3..2 must
        // give 5 different ones.
        EXPECT_EQ(seen.size(), static_cast<size_t>(c.max - c.min)) << c.min << ".." << c.max;
    }

    Random random(3);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A reversed range gives its first argument, as an empty one does.
    EXPECT_EQ(random.Range(7, 3), 7);
    // The width of this range, 4294967295, does not fit in an int.
    for (int i = 0; i < 100; ++i) ASSERT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    Random random(99);
    for (int i = 0; i < 1000; ++i) {
        float v = random.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
    }
    // Seeds whose first draw is the top and the bottom of the 24-bit grid.
    EXPECT_EQ(Random(14784396).Range(0.25f, 0.75f), 0.75f);
    EXPECT_EQ(Random(68341133).Range(0.25f, 0.75f), 0.25f);
    EXPECT_EQ(Random(14784396).Value(), 1.0f);
    // The grid has 2^24 - 1 steps, so over that span every draw is a whole number.
    Random grid(5);
    for (int i = 0; i < 10; ++i) {
        float v = grid.Range(0.0f, 16777215.0f);
        EXPECT_EQ(v, std::floor(v));
    }
}

TEST(RandomTest, SameSeedSameSequence) {
    auto draw = [](Random& r) {
        std::vector<float> out;
        // Int and float draws alternate, so both kinds must follow the seed.
        for (int i = 0; i < 20; ++i) out.push_back(i % 2 ? r.Range(0, 1000) : r.Value());
        return out;
    };
    Random a(42), b(42), c(43);
    std::vector<float> first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));
    a.Seed(42);
    EXPECT_EQ(first, draw(a));
}

}  // namespace
}  // namespace engine
