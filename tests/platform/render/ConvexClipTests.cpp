#include <gtest/gtest.h>

#include <cmath>

#include "platform/render/ConvexClip.h"

using namespace engine;

namespace {

std::vector<Vec2> Square(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

std::vector<Vec2> Positions(const std::vector<DrawVertex>& vs) {
    std::vector<Vec2> out;
    for (auto& v : vs) out.push_back(v.position);
    return out;
}

float Area(const std::vector<Vec2>& p) { return std::fabs(ConvexClip::SignedArea2(p)) / 2; }

// Right triangle over 0..10 x 0..10 with u following x and red following y.
const DrawVertex a{{0, 0}, {0, 0}, {0, 0, 0, 1}};
const DrawVertex b{{10, 0}, {1, 0}, {0, 0, 0, 1}};
const DrawVertex c{{0, 10}, {0, 0}, {1, 0, 0, 1}};

TEST(ConvexClipTest, TriangleCutByEitherWindingKeepsTheInsideWithAttributesAlongTheCut) {
    for (bool reversed : {false, true}) {
        std::vector<Vec2> clip = Square(-5, -5, 5, 20);  // keeps x <= 5
        if (reversed) std::reverse(clip.begin(), clip.end());
        std::vector<DrawVertex> out{a, b, c};
        ConvexClip::ClipPolygon(out, clip);
        ASSERT_EQ(out.size(), 4u) << "reversed " << reversed;
        EXPECT_NEAR(Area(Positions(out)), 50 - 12.5f, 1e-3f);
        for (const DrawVertex& v : out) {
            EXPECT_LE(v.position.x, 5 + 1e-4f);
            // The attributes stay the linear functions of position they were on the triangle.
            EXPECT_NEAR(v.uv.x, v.position.x / 10, 1e-5f);
            EXPECT_NEAR(v.color.r, v.position.y / 10, 1e-5f);
        }
    }
}

TEST(ConvexClipTest, InsideOutsideAndDegenerateClips) {
    auto clipped = [](const std::vector<Vec2>& clip) {
        std::vector<DrawVertex> polygon{a, b, c};
        ConvexClip::ClipPolygon(polygon, clip);
        return polygon.size();
    };
    EXPECT_EQ(clipped(Square(-1, -1, 11, 11)), 3u);  // whole triangle, untouched
    EXPECT_EQ(clipped(Square(20, 20, 30, 30)), 0u);
    EXPECT_EQ(clipped({{0, 0}, {10, 10}}), 0u);
    EXPECT_EQ(clipped({{0, 0}, {5, 5}, {10, 10}}), 0u);  // no area: nothing shows
}

TEST(ConvexClipTest, IntersectionOfPolygons) {
    EXPECT_NEAR(Area(ConvexClip::Intersect(Square(0, 0, 10, 10), Square(5, 5, 20, 20))), 25, 1e-4f);
    // A diamond inside a square: the square's corners are cut off.
    const std::vector<Vec2> diamond{{5, -2}, {12, 5}, {5, 12}, {-2, 5}};
    EXPECT_NEAR(Area(ConvexClip::Intersect(diamond, Square(0, 0, 10, 10))), 98 - 16, 1e-3f);
    EXPECT_LT(ConvexClip::Intersect(Square(0, 0, 1, 1), Square(2, 2, 3, 3)).size(), 3u);
}

}  // namespace
