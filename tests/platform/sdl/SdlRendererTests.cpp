#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/SdlRenderer.h"

using namespace engine;

// A window far beyond what a driver can fill is brought back to a size of about its shape that
// keeps within the largest texture and the memory budget; a sensible one is left alone.
TEST(SdlRenderer, AHugeWindowIsFittedWithinTheDrawableCap) {
    std::unique_ptr<SdlRenderer> r = SdlRenderer::Offscreen(8, 8);
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->TargetTooLarge()) << "an offscreen picture is made at its own size";
    const int side = r->MaxTargetSide();
    ASSERT_GT(side, 1000);
    const struct { int w, h; } cases[] = {{810, 1080}, {3840, 2160}, {7680, 4320}, {16000, 16000},
                                          {32767, 32767}, {32767, 100}, {100, 32767}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        int w = c.w, h = c.h;
        r->FitToCap(w, h);
        EXPECT_GE(w, 1);
        EXPECT_GE(h, 1);
        EXPECT_LE(w, side);
        EXPECT_LE(h, side);
        EXPECT_LE(uint64_t(w) * uint64_t(h) * 4, SdlRenderer::maxTargetBytes);
        const bool within = c.w >= 1 && c.h >= 1 && c.w <= side && c.h <= side &&
                            uint64_t(c.w) * uint64_t(c.h) * 4 <= SdlRenderer::maxTargetBytes;
        if (within) {
            EXPECT_EQ(w, c.w);
            EXPECT_EQ(h, c.h);
        } else if (c.w > 0 && c.h > 0) {
            EXPECT_NEAR(static_cast<double>(w) / h, static_cast<double>(c.w) / c.h, 0.01 * c.w / c.h) << "the shape stays";
        }
    }
}
