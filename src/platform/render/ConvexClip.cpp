/*
 * Cuts a polygon by the clip's edges one after another, each pass working on what the last one
 * left. Bare points and full vertices share the one template, which reaches their positions and
 * blends them through the PositionOf and Lerp overloads. The public functions turn away clips
 * without area first, then lend the template a scratch vector that lives as long as the thread.
 */
#include "platform/render/ConvexClip.h"

#include <cmath>

namespace engine {

namespace {

Vec2 PositionOf(const Vec2& p) { return p; }
Vec2 PositionOf(const DrawVertex& v) { return v.position; }

Vec2 Lerp(const Vec2& a, const Vec2& b, float t) { return Vec2::Lerp(a, b, t); }
DrawVertex Lerp(const DrawVertex& a, const DrawVertex& b, float t) {
    return {Vec2::Lerp(a.position, b.position, t), Vec2::Lerp(a.uv, b.uv, t), Color::Lerp(a.color, b.color, t)};
}

// One pass per clip edge; `inside` of a point is the signed distance to the edge scaled by the
// winding, so that the kept side is the polygon's interior for either winding.
template <class V>
void ClipAgainst(std::vector<V>& poly, const std::vector<Vec2>& clip, std::vector<V>& scratch) {
    const float winding = ConvexClip::SignedArea2(clip) >= 0 ? 1.0f : -1.0f;
    const size_t n = clip.size();
    for (size_t e = 0; e < n && !poly.empty(); ++e) {
        const Vec2 p0 = clip[e];
        const Vec2 p1 = clip[(e + 1) % n];
        const Vec2 edge = p1 - p0;
        auto side = [&](const V& v) {
            const Vec2 d = PositionOf(v) - p0;
            return winding * (edge.x * d.y - edge.y * d.x);
        };
        // Each pass reads poly and writes scratch, then swaps them, so both buffers keep their
        // storage and the next edge sees the cut result.
        scratch.clear();
        const size_t m = poly.size();
        for (size_t i = 0; i < m; ++i) {
            const V& cur = poly[i];
            const V& next = poly[(i + 1) % m];
            const float sc = side(cur);
            const float sn = side(next);
            if (sc >= 0) scratch.push_back(cur);
            // One side is >= 0 and the other below it, so the divisor is never zero. With sc = 3
            // and sn = -1, t = 3 / 4: the cut lies three quarters of the way to next.
            if ((sc >= 0) != (sn >= 0)) scratch.push_back(Lerp(cur, next, sc / (sc - sn)));
        }
        poly.swap(scratch);
    }
    if (poly.size() < 3) poly.clear();
}

bool HasArea(const std::vector<Vec2>& clip) {
    return clip.size() >= 3 && std::fabs(ConvexClip::SignedArea2(clip)) > 1e-6f;
}

}  // namespace

// Shoelace sum: the unit square taken counter-clockwise gives 2, clockwise -2. An empty polygon
// gives 0, as the loop never reaches the modulo.
float ConvexClip::SignedArea2(const std::vector<Vec2>& polygon) {
    float area = 0;
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<Vec2> ConvexClip::Intersect(const std::vector<Vec2>& subject, const std::vector<Vec2>& clip) {
    std::vector<Vec2> out;
    Intersect(subject, clip, out);
    return out;
}

void ConvexClip::Intersect(const std::vector<Vec2>& subject, const std::vector<Vec2>& clip, std::vector<Vec2>& out) {
    // Cleared before the inputs are read, so an input passed as out would be lost.
    out.clear();
    if (!HasArea(clip) || subject.size() < 3) return;
    out.assign(subject.begin(), subject.end());
    thread_local std::vector<Vec2> scratch;
    ClipAgainst(out, clip, scratch);
}

void ConvexClip::ClipPolygon(std::vector<DrawVertex>& polygon, const std::vector<Vec2>& clip) {
    if (!HasArea(clip)) {
        polygon.clear();
        return;
    }
    // Thread-local scratch: this runs for every clipped item of every frame.
    thread_local std::vector<DrawVertex> scratch;
    ClipAgainst(polygon, clip, scratch);
}

}  // namespace engine
