#include "platform/ui/Mask.h"

#include "platform/scene/Element.h"

namespace engine {

std::vector<Vec2> Mask::WorldPolygon() const {
    const Rect r = Owner().LocalRect();
    return {Owner().TransformPoint(r.Min()), Owner().TransformPoint({r.XMax(), r.YMin()}),
            Owner().TransformPoint(r.Max()), Owner().TransformPoint({r.XMin(), r.YMax()})};
}

}  // namespace engine
