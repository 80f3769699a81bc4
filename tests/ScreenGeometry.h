#pragma once
#include <algorithm>
#include <cmath>
#include <string>

#include "GameHarness.h"
#include "platform/math/Rect.h"

// Where things stand on the screen, in pixels, for layout tests.
namespace screen {

// An element's rectangle on the screen.
inline engine::Rect RectOf(const engine::Element& e) {
    const engine::Rect r = e.LocalRect();
    const engine::Vec2 a = e.TransformPoint(r.Min()), b = e.TransformPoint(r.Max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

inline engine::Rect RectOf(GameHarness& game, const std::string& path) {
    engine::Element* e = game.Find(path);
    EXPECT_NE(e, nullptr) << path;
    return e ? RectOf(*e) : engine::Rect{};
}

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

// The gap between two rectangles (0 when they touch or overlap).
inline float Gap(const engine::Rect& a, const engine::Rect& b) {
    const float dx = std::max({0.0f, b.x - a.XMax(), a.x - b.XMax()});
    const float dy = std::max({0.0f, b.y - a.YMax(), a.y - b.YMax()});
    return std::hypot(dx, dy);
}

inline float Gap(engine::Vec2 p, const engine::Rect& r) { return Gap(engine::Rect{p.x, p.y, 0, 0}, r); }

}  // namespace screen
