/*
 * Turns the element's rectangle into four world-space corners, starting at its minimum corner.
 * WorldPolygon calls the virtual FillWorldPolygon, so a subclass overrides only that one.
 */
#include "platform/ui/Mask.h"

#include "platform/scene/Element.h"

namespace engine {

std::vector<Vec2> Mask::WorldPolygon() const {
    std::vector<Vec2> out;
    FillWorldPolygon(out);
    return out;
}

void Mask::FillWorldPolygon(std::vector<Vec2>& out) const {
    const Rect r = Owner().LocalRect();
    out.assign({Owner().TransformPoint(r.Min()), Owner().TransformPoint({r.XMax(), r.YMin()}),
                Owner().TransformPoint(r.Max()), Owner().TransformPoint({r.XMin(), r.YMax()})});
}

}  // namespace engine
