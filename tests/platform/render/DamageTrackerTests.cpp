#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/render/DamageTracker.h"

using namespace engine;

namespace {

// A plain square of side 4 with its lower left corner at (x, y).
void Square(DrawList& list, float x, float y) {
    const Vec2 corners[4] = {{x, y}, {x + 4, y}, {x + 4, y + 4}, {x, y + 4}};
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    list.AddQuad(nullptr, corners, uvs, Color::White());
}

bool Inside(const DamageTracker::Box& inner, const std::vector<DamageTracker::Box>& boxes) {
    for (const auto& b : boxes)
        if (inner.x0 >= b.x0 && inner.y0 >= b.y0 && inner.x1 <= b.x1 && inner.y1 <= b.y1) return true;
    return false;
}

}  // namespace

// Many small changes far apart are joined into a few rectangles that still hold every one of
// them, old place and new; the items before the first change are the same prefix.
TEST(DamageTracker, ManyChangesBecomeAFewRectanglesThatHoldThemAll) {
    constexpr int width = 400, height = 400;
    DamageTracker tracker;
    DrawList before, after;
    for (DrawList* list : {&before, &after}) Square(*list, 0, 0);  // the same in both
    for (int i = 0; i < 30; ++i) {
        const float x = static_cast<float>(20 + (i % 5) * 80), y = static_cast<float>(20 + (i / 5) * 60);
        Square(before, x, y);
        Square(after, x + 1, y);
    }
    EXPECT_TRUE(tracker.Compare(before, {0, 0}, width, height, Color::Black()));
    EXPECT_TRUE(tracker.Whole()) << "the first frame";
    EXPECT_FALSE(tracker.Compare(before, {0, 0}, width, height, Color::Black()));

    ASSERT_TRUE(tracker.Compare(after, {0, 0}, width, height, Color::Black()));
    ASSERT_FALSE(tracker.Whole());
    EXPECT_LE(tracker.Boxes().size(), DamageTracker::maxBoxes);
    EXPECT_EQ(tracker.SamePrefix(), 1u);
    for (size_t i = 1; i < before.items.size(); ++i) {
        EXPECT_TRUE(Inside(DamageTracker::Bounds(before.items[i], nullptr, {0, 0}), tracker.Boxes())) << i;
        EXPECT_TRUE(Inside(DamageTracker::Bounds(after.items[i], nullptr, {0, 0}), tracker.Boxes())) << i;
    }
    int64_t area = 0;
    for (const auto& b : tracker.Boxes()) area += b.Area();
    EXPECT_LT(area, width * height / 4) << "far apart, they are not drawn as one";
}

// A corner that is not a number, or one thrown far off, still marks its damage, and no more than
// the target.
TEST(DamageTracker, APlaceThatIsNotOnAnyScreenStillMarksTheTarget) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const float bad : {nan, 1e30f, -1e30f}) {
        SCOPED_TRACE(bad);
        DamageTracker tracker;
        DrawList good, broken;
        Square(good, 10, 10);
        const Vec2 corners[4] = {{10, 10}, {bad, 10}, {14, 14}, {10, 14}};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        broken.AddQuad(nullptr, corners, uvs, Color::White());
        tracker.Compare(good, {0, 0}, 100, 100, Color::Black());
        EXPECT_TRUE(tracker.Compare(broken, {0, 0}, 100, 100, Color::Black()));
        if (!tracker.Whole()) {
            for (const auto& b : tracker.Boxes()) EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= 100 && b.y1 <= 100);
        }
        EXPECT_TRUE(tracker.Compare(good, {0, 0}, 100, 100, Color::Black()));
    }
}
