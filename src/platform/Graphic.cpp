/*
 * Tests a world point against the owner's rectangle in local space.
 */
#include "platform/Graphic.h"

namespace engine {

bool Graphic::HitTest(Vec2 worldPoint) const {
    return Owner().LocalRect().Contains(Owner().InverseTransformPoint(worldPoint));
}

}  // namespace engine
