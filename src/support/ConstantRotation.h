#pragma once
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace kivo {

// Turns its element every frame at a constant rate about a world-space axis through the
// element's own position.
class ConstantRotation : public engine::Component {
public:
    // Axis in world space; the default points into the screen.
    engine::Vec3 axis{0, 0, 1};
    // Degrees per second.
    float rate = 1;

protected:
    void Update() override;

private:
    // Local Euler angles (degrees) after turning by `degrees` about the world axis, for an element
    // whose parents are turned by `parentWorldZ` degrees in the screen's plane.
    static engine::Vec3 Turned(engine::Vec3 localEuler, float parentWorldZ, engine::Vec3 worldAxis,
                               float degrees);
};

}  // namespace kivo
