/*
 * Known colours and edge cases are put through GlobalObject's static conversions between RGB, HSL
 * and HSV, with no engine running. Hue is a fraction of a turn, so a third is green and two thirds
 * are blue.
 */
#include <gtest/gtest.h>

#include "app/GlobalObject.h"

using kivo::GlobalObject;
using engine::Color;
using engine::Vec3;

namespace {
// Alpha has to match exactly whatever the tolerance, and with the default of 0 so do the colour
// channels.
void ExpectColor(Color c, Color expected, float tolerance = 0) {
    EXPECT_NEAR(c.r, expected.r, tolerance);
    EXPECT_NEAR(c.g, expected.g, tolerance);
    EXPECT_NEAR(c.b, expected.b, tolerance);
    EXPECT_EQ(c.a, expected.a);
}
void ExpectVec(Vec3 v, Vec3 expected, float tolerance = 0) {
    EXPECT_NEAR(v.x, expected.x, tolerance);
    EXPECT_NEAR(v.y, expected.y, tolerance);
    EXPECT_NEAR(v.z, expected.z, tolerance);
}
}  // namespace

TEST(ColorConversions, RgbToHsl) {
    ExpectVec(GlobalObject::RGB2HSL(1, 0, 0), {0, 1, 0.5f});
    ExpectVec(GlobalObject::RGB2HSL(0.4f, 0.4f, 0.4f), {0, 0, 0.4f});
    // Red and green share the maximum: the red formula decides.
    ExpectVec(GlobalObject::RGB2HSL(1, 1, 0), {1.0f / 6, 1, 0.5f}, 1e-7f);
    // Blue above green takes the +6 branch and stays within one turn.
    EXPECT_NEAR(GlobalObject::RGB2HSL(1, 0, 0.5f).x, 1 - 0.5f / 6, 1e-6f);
}

TEST(ColorConversions, HslToRgb) {
    // Hue must make no difference to a grey, to white or to black.
    for (float h : {0.0f, 0.3f, 0.9f}) {
        ExpectColor(GlobalObject::HSL2RGB(h, 0, 0.25f), {0.25f, 0.25f, 0.25f, 1});
        ExpectColor(GlobalObject::HSL2RGB(h, 1, 1), {1, 1, 1, 1});
        ExpectColor(GlobalObject::HSL2RGB(h, 1, 0), {0, 0, 0, 1});
    }
    ExpectColor(GlobalObject::HSL2RGB(0.33333334f, 1, 0.5f), {0, 1, 0, 1});
    ExpectColor(GlobalObject::HSL2RGB(0, 1, 0.5f), {1, 0, 0, 1}, 1e-6f);
    ExpectColor(GlobalObject::HSL2RGB(1, 1, 0.5f), {1, 0, 0, 1}, 1e-6f);
}

TEST(ColorConversions, HalfLightnessAgreesAcrossBranches) {
    // Round trip through l = 0.5 exactly, where both functions switch formulas.
    const Vec3 hsl = GlobalObject::RGB2HSL(0.75f, 0.25f, 0.25f);
    // The lightness is (0.75 + 0.25) / 2, which floats hold exactly, so the test really stands on
    // the switching point.
    EXPECT_EQ(hsl.z, 0.5f);
    ExpectColor(GlobalObject::HSL2RGB(hsl.x, hsl.y, hsl.z), {0.75f, 0.25f, 0.25f, 1}, 1e-6f);
    // Lightness is now 0.49995 and saturation 0.5001 / 0.9999, about 0.50015, against 0.5 above:
    // the formulas must meet without a jump.
    const Vec3 justBelow = GlobalObject::RGB2HSL(0.75f, 0.2499f, 0.2499f);
    EXPECT_NEAR(justBelow.y, hsl.y, 1e-3f);
}

TEST(ColorConversions, RgbToHsvAndBack) {
    ExpectVec(GlobalObject::RGB2HSV(0, 0, 0), {0, 0, 0});
    ExpectVec(GlobalObject::RGB2HSV(1, 0, 0), {0, 1, 1});
    ExpectVec(GlobalObject::RGB2HSV(0, 0, 1), {2.0f / 3, 1, 1}, 1e-6f);
    ExpectVec(GlobalObject::RGB2HSV(0.5f, 0.5f, 0.5f), {0, 0, 0.5f});
    ExpectColor(GlobalObject::HSV2RGB(0, 1, 1), {1, 0, 0, 1});
    // Unlike in HSL2RGB, a hue of exactly 1 is expected to give magenta, not red.
    ExpectColor(GlobalObject::HSV2RGB(1, 1, 1), {1, 0, 1, 1});
    ExpectColor(GlobalObject::HSV2RGB(0.7f, 0, 0.3f), {0.3f, 0.3f, 0.3f, 1});
    // A negative hue counts back from a full turn: -0.1 acts as 0.9, and six times that is 5.4, so
    // blue has fallen to 0.6.
    ExpectColor(GlobalObject::HSV2RGB(-0.1f, 1, 1), {1, 0, 0.6f, 1}, 1e-6f);
}
