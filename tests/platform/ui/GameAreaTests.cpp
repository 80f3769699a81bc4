#include <gtest/gtest.h>

#include "platform/ui/GameArea.h"

using engine::GameArea;

TEST(GameAreaTest, TheLargestSupportedPortraitShapeCentredInTheWindow) {
    const struct { int w, h; GameArea area; } cases[] = {
        {1536, 2048, {0, 0, 1536, 2048}},   // 3:4, the widest supported
        {1170, 2532, {0, 0, 1170, 2532}},   // about 9:19.5, the narrowest
        {1080, 1920, {0, 0, 1080, 1920}},
        {1920, 1080, {555, 0, 810, 1080}},  // a 16:9 monitor: bars left and right
        {1900, 300, {837, 0, 225, 300}},
        {1000, 1001, {125, 0, 750, 1001}},  // never wider than 3:4, so a 3:4 backdrop fills its height
        {1600, 686, {543, 0, 514, 686}},
        {300, 1900, {0, 625, 300, 650}},    // taller than any phone: bars above and below
        {2732, 10, {1362, 0, 7, 10}},
        {0, 0, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const GameArea a = GameArea::Fit(c.w, c.h);
        EXPECT_EQ(a, c.area) << c.w << "x" << c.h << " gave " << a.x << "," << a.y << " " << a.width << "x" << a.height;
        EXPECT_EQ(a.Covers(c.w, c.h), a.width == c.w && a.height == c.h);
    }
}
