#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/math/Vec2.h"

namespace engine {

// Clips everything drawn under its element (the element's own graphic included) to a convex
// polygon, for drawing and for hit testing alike. The base masks with the element's rectangle.
class Mask : public Component {
public:
    // The clip polygon in world coordinates, counter-clockwise.
    std::vector<Vec2> WorldPolygon() const;
    // The same into `out`, reusing its storage (the renderer's walk, every frame).
    virtual void FillWorldPolygon(std::vector<Vec2>& out) const;
    bool ShowMaskGraphic() const { return showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { showMaskGraphic = show; }

private:
    bool showMaskGraphic = true;
};

}  // namespace engine
