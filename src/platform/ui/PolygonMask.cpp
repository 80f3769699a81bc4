#include "platform/ui/PolygonMask.h"

#include <algorithm>

#include "platform/scene/Element.h"

namespace engine {

void PolygonMask::FillWorldPolygon(std::vector<Vec2>& out) const {
    if (points.size() < 3) return Mask::FillWorldPolygon(out);
    out.clear();
    for (Vec2 p : points) out.push_back(Owner().TransformPoint(p));
    // Twice the signed area; a clockwise polygon (as given, or mirrored by a negative scale) is
    // turned around so that clipping can rely on counter-clockwise order.
    float area = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const Vec2 a = out[i];
        const Vec2 b = out[(i + 1) % out.size()];
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(out.begin(), out.end());
}

}  // namespace engine
