#pragma once
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace engine {

// The view onto the world. World coordinates are screen pixels (origin bottom-left, y up), so the
// main camera converts between the two as the identity; the conversions exist so that game code
// says which space a point is in.
class Camera {
public:
    static const Camera& Main();

    Vec3 ScreenToWorld(Vec3 screen) const { return screen; }
    Vec2 ScreenToWorld(Vec2 screen) const { return screen; }
    Vec3 WorldToScreen(Vec3 world) const { return world; }
    Vec2 WorldToScreen(Vec2 world) const { return world; }
    // Screen width over height.
    float Aspect() const;

    // The screen size in pixels: the Device service's, or 1536 x 2048 without one (or without an
    // engine).
    static int ScreenWidth();
    static int ScreenHeight();
};

}  // namespace engine
