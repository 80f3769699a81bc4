#include "support/ConstantTranslation.h"

#include "platform/scene/Engine.h"

namespace kivo {

namespace {
// The coordinate of `axis` (0, 1, 2) in a position.
float& Coordinate(engine::Vec3& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}
float Coordinate(const engine::Vec3& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

void SetCoordinate(engine::Element& e, int axis, float value) {
    engine::Vec3 p = e.LocalPosition();
    Coordinate(p, axis) = value;
    e.SetLocalPosition(p);
}
}  // namespace

void ConstantTranslation::Update() {
    engine::Element& e = Owner();
    const float dt = engine::Engine::Get().Clock().deltaTime;
    const engine::Vec3 step = (axis * dt) * rate;
    // A still frame leaves the position untouched, not rounded through the world transform.
    if (step != engine::Vec3{0, 0, 0}) e.SetWorldPosition(e.WorldPosition() + step);

    if (wrapAroundVector3 == engine::Vec3{0, 0, 0}) return;
    for (int a = 0; a < 3; ++a) {
        const float half = Coordinate(wrapAroundVector3, a) / 2;
        if (Coordinate(e.LocalPosition(), a) < -half) SetCoordinate(e, a, half);
        if (Coordinate(e.LocalPosition(), a) > half) SetCoordinate(e, a, -half);
    }
}

}  // namespace kivo
