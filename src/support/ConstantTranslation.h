#pragma once
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace kivo {

// Moves its element every frame at a constant speed through the world and, with a wrap box,
// puts it back on the far face of the box when it leaves it, so it scrolls without end.
class ConstantTranslation : public engine::Component {
public:
    // Largest finite float: an extent of this size never wraps its axis.
    static constexpr float neverWrap = 3.4028235e38f;

    // Direction in world space; its length scales the speed.
    engine::Vec3 axis{0, 0, 1};
    // World units per second along a unit axis.
    float rate = 1;
    // Full extents of the box around the parent's origin, in local units; all zero: no wrapping.
    engine::Vec3 wrapAroundVector3{0, 0, 0};

protected:
    void Update() override;
};

}  // namespace kivo
