#pragma once
#include <vector>

#include "platform/ui/Mask.h"
#include "platform/math/Vec2.h"

namespace engine {

// Clips its element's subtree to a convex polygon given in the element's local coordinates, in
// either winding. With fewer than three points it masks with the element's rectangle.
class PolygonMask : public Mask {
public:
    void SetPoints(std::vector<Vec2> localPoints) { points = std::move(localPoints); }
    const std::vector<Vec2>& Points() const { return points; }
    void FillWorldPolygon(std::vector<Vec2>& out) const override;

private:
    std::vector<Vec2> points;
};

}  // namespace engine
