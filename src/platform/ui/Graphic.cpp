#include "platform/ui/Graphic.h"

namespace engine {

bool Graphic::HitTest(Vec2 worldPoint) const {
    // A graphic scaled to nothing (a popup panel before it grows) covers no point at all.
    if (Owner().LocalToWorld().Determinant() == 0) return false;
    return Owner().LocalRect().Contains(Owner().InverseTransformPoint(worldPoint));
}

}  // namespace engine
