#pragma once
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/math/Vec2.h"

namespace engine {

// Sutherland-Hodgman clipping against a convex polygon, as masks need it. Clip polygons may wind
// either way (a mirrored mask turns its polygon around); a clip with fewer than three points or
// no area lets nothing through.
class ConvexClip {
public:
    // Twice the signed area (positive counter-clockwise).
    static float SignedArea2(const std::vector<Vec2>& polygon);
    // The overlap of a convex subject with a convex clip; fewer than three points when none.
    static std::vector<Vec2> Intersect(const std::vector<Vec2>& subject, const std::vector<Vec2>& clip);
    // The same into `out`, reusing its storage (out may not be one of the inputs).
    static void Intersect(const std::vector<Vec2>& subject, const std::vector<Vec2>& clip, std::vector<Vec2>& out);
    // The part of a convex polygon inside the clip, with texture coordinates and colours
    // interpolated along the cut edges; empty when nothing of it is inside.
    static void ClipPolygon(std::vector<DrawVertex>& polygon, const std::vector<Vec2>& clip);
};

}  // namespace engine
