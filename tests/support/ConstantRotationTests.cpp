/*
 * Checks that ConstantRotation turns an element at a steady rate in degrees per second about an
 * axis given in world space, without moving it. Each case builds a fresh engine holding a parent
 * and a child, sets the pose, axis and rate, steps fixed frames and reads the child's local angles
 * back. The second test stops the clock and expects the starting angle to come through unchanged.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "support/ConstantRotation.h"

using namespace kivo;
using engine::Vec3;

namespace {
constexpr float dt = 1.0f / 16;

struct Spinner {
    EngineFixture f;
    engine::Element* parent = f.Eng().World().CreateChild("Parent");
    engine::Element* element = parent->CreateChild("Spinner");
    ConstantRotation* spin = element->AddComponent<ConstantRotation>();
};
}  // namespace

TEST(ConstantRotation, TurnsAboutAWorldAxisThroughItsOwnPosition) {
    const struct {
        const char* what;
        Vec3 axis;
        float rate, parentZ;
        Vec3 expected;
    } cases[] = {
        {"forward axis, positive rate: the z angle grows", {0, 0, 1}, 90, 0, {0, 0, 22.5f}},
        {"negative rate turns back", {0, 0, 1}, -90, 0, {0, 0, 337.5f}},
        {"reversed axis turns back", {0, 0, -1}, 90, 0, {0, 0, 337.5f}},
        {"the axis length does not change the speed", {0, 0, 3}, 90, 0, {0, 0, 22.5f}},
        {"a turned parent does not change a turn in the screen's plane", {0, 0, 1}, 30, 30, {0, 0, 7.5f}},
        // The world's x axis is the parent's -y axis when the parent stands a quarter turn round.
        {"an out-of-plane world axis is taken into the parent's frame", {1, 0, 0}, 90, 90, {0, 337.5f, 0}},
    };
    for (const auto& c : cases) {
        Spinner s;
        s.parent->SetLocalEulerAngles({0, 0, c.parentZ});
        s.element->SetLocalPosition({40, -25, 0});
        s.spin->axis = c.axis;
        s.spin->rate = c.rate;
        // Four frames of 1/16 s make a quarter of a second, so 90 degrees per second gives 22.5. A
        // turn back from zero reads as 360 - 22.5 = 337.5, not as a negative angle.
        s.f.Step(4, dt);
        const Vec3 e = s.element->LocalEulerAngles();
        EXPECT_NEAR(e.x, c.expected.x, 1e-3f) << c.what;
        EXPECT_NEAR(e.y, c.expected.y, 1e-3f) << c.what;
        EXPECT_NEAR(e.z, c.expected.z, 1e-3f) << c.what;
        EXPECT_EQ(s.element->LocalPosition(), (Vec3{40, -25, 0})) << c.what;
    }
}

TEST(ConstantRotation, AStillFrameTurnsNothing) {
    Spinner s;
    s.spin->rate = 90;
    s.element->SetLocalEulerAngles({0, 0, 12.5f});
    s.f.Eng().Clock().timeScale = 0;
    s.f.Step(5, dt);
    EXPECT_EQ(s.element->LocalEulerAngles(), (Vec3{0, 0, 12.5f}));
}
