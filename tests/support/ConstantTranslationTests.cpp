/*
 * Checks how ConstantTranslation moves an element along an axis and brings it back at the opposite
 * face of a box. The speed counts in world units, while the box is measured in the parent's local
 * units and centred on the parent's origin, so the parent's scale changes one and not the other.
 * Most tests build a Mover, step the engine and compare the child's local position. The later
 * tests cover a zero extent, a long fall over many frames and a stopped clock.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "support/ConstantTranslation.h"

using namespace kivo;
using engine::Vec3;

namespace {
// One sixteenth of a second at rate 16 moves one world unit, exactly in floats.
constexpr float dt = 1.0f / 16;
// As the extent of one axis this switches wrapping off for that axis only, so a box can be finite
// in y and open in x and z.
constexpr float big = ConstantTranslation::neverWrap;

struct Mover {
    EngineFixture f;
    engine::Element* parent = f.Eng().World().CreateChild("Box");
    engine::Element* element = parent->CreateChild("Mover");
    ConstantTranslation* motion = element->AddComponent<ConstantTranslation>();

    // The scale goes on the parent because the position and the box are both read in its space; z
    // keeps scale 1.
    Mover(Vec3 start, Vec3 axis, float rate, Vec3 box, float parentScale = 1) {
        parent->SetLocalScale({parentScale, parentScale, 1});
        element->SetLocalPosition(start);
        motion->axis = axis;
        motion->rate = rate;
        motion->wrapAroundVector3 = box;
    }
};
}  // namespace

TEST(ConstantTranslation, MovesInWorldUnitsAndWrapsToTheOppositeFaceInLocalUnits) {
    const Vec3 down{0, -1, 0}, left{-1, 0, 0}, right{1, 0, 0};
    // An extent is the full size of the box, so 200 puts the faces at -100 and 100.
    const Vec3 fallBox{big, 200, big};
    const struct {
        const char* what;
        Vec3 start, axis;
        float rate, parentScale;
        Vec3 box, expected;
    } cases[] = {
        {"no box: moves without bound", {0, -5000, 0}, down, 16, 1, {0, 0, 0}, {0, -5001, 0}},
        {"falls below the lower face: to the upper one, same x", {30, -99.5f, 0}, down, 16, 1, fallBox, {30, 100, 0}},
        {"lands exactly on the lower face: stays", {30, -99, 0}, down, 16, 1, fallBox, {30, -100, 0}},
        {"negative rate, past the upper face: to the lower", {0, 99.5f, 0}, down, -16, 1, fallBox, {0, -100, 0}},
        {"the largest float never wraps sideways", {-5000, 0, 0}, left, 16, 1, fallBox, {-5001, 0, 0}},
        {"x wraps too when its extent is finite", {-49.5f, 0, 0}, left, 16, 1, {100, 100, 100}, {50, 0, 0}},
        {"scaled parent: half a local unit, inside", {0, -49.4f, 0}, down, 16, 2, {big, 100, big}, {0, -49.9f, 0}},
        {"scaled parent: the box is local, wraps at -50", {0, -49.9f, 0}, down, 16, 2, {big, 100, big}, {0, 50, 0}},
        {"scaled parent: moving up past the face", {7, 49.9f, 0}, down, -16, 2, {big, 100, big}, {7, -50, 0}},
        {"scaled parent: sideways, finite box", {49.9f, 0, 0}, right, 16, 2, {100, big, big}, {-50, 0, 0}},
    };
    for (const auto& c : cases) {
        Mover m(c.start, c.axis, c.rate, c.box, c.parentScale);
        // Under a parent of scale 2 the one world unit of this frame is half a local unit: -49.4
        // ends at -49.9, inside, while -49.9 reaches -50.4, passes the face at -50 and comes back
        // at 50.
        m.f.Step(1, dt);
        const Vec3 p = m.element->LocalPosition();
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f) << c.what;
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f) << c.what;
    }
}

TEST(ConstantTranslation, ZeroExtentOnOneAxisHoldsItAtZero) {
    // A box that is zero on all axes means no box, but one with a single non-zero extent counts.
    // Here x and z have both faces at 0, so x = 5 + 1 and z = -3 both end at 0, while y = 10 lies
    // within 100 of the centre and stays.
    Mover m({5, 10, -3}, {1, 0, 0}, 16, {0, 200, 0});
    m.f.Step(1, dt);
    EXPECT_EQ(m.element->LocalPosition(), (Vec3{0, 10, 0}));
}

TEST(ConstantTranslation, AFallingSplashStaysInItsBandAndKeepsItsX) {
    const float h = 300;
    Mover m({-120, 250, 0}, {0, -1, 0}, 200, {big, 2 * h, big});
    bool wrapped = false;
    float previous = 250;
    // The fall from 250 to -300 is 550 units, which takes 2.75 s at 200 units a second, or about
    // 165 frames. The 240 frames therefore include one wrap and leave time to fall on from the
    // top.
    for (int frame = 0; frame < 240; ++frame) {
        m.f.Step(1, 1.0f / 60);
        const Vec3 p = m.element->LocalPosition();
        ASSERT_GE(p.y, -h);
        ASSERT_LE(p.y, h);
        ASSERT_EQ(p.x, -120);
        // The motion is downwards, so a frame that ends higher than the last one can only be a
        // wrap. The overshoot below the lower face is dropped and not carried over to the top.
        if (p.y > previous) {
            EXPECT_EQ(p.y, h) << "it comes back exactly at the top";
            wrapped = true;
        }
        previous = p.y;
    }
    EXPECT_TRUE(wrapped);
}

TEST(ConstantTranslation, AStillFrameMovesNothingButStillWraps) {
    const struct { Vec3 start, expected; } cases[] = {
        {{0, -150, 0}, {0, 100, 0}},        // outside the box: wrapped all the same
        {{0, -99.3f, 0}, {0, -99.3f, 0}},  // inside: exactly where it was
    };
    for (const auto& c : cases) {
        Mover m(c.start, {0, -1, 0}, 200, {big, 200, big});
        m.parent->SetLocalEulerAngles({0, 0, 33});  // a world round trip would round the position
        m.f.Eng().Clock().timeScale = 0;
        m.f.Step(3, dt);
        EXPECT_EQ(m.element->LocalPosition(), c.expected);
    }
}
