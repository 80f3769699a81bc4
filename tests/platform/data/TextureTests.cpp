/*
 * Covers Texture as a block of RGBA bytes with the bottom row first: reading and writing blocks,
 * clipping at the edges, resizing, copying and pixels that are read on demand. Writes also move
 * two pieces of bookkeeping that the tests follow, a version number that grows and a dirty area
 * that collects what changed until ClearDirty(). NumberedBlock gives pixels consecutive numbers in
 * red, so a misplaced pixel shows by its value.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/data/Texture.h"

namespace engine {
namespace {

// One byte per pixel that names it, in the red channel; other channels fixed.
std::vector<uint8_t> NumberedBlock(int w, int h, uint8_t first) {
    std::vector<uint8_t> bytes(static_cast<size_t>(w) * h * 4);
    for (size_t i = 0; i < bytes.size() / 4; ++i) {
        // The number is kept in one byte and wraps after 255, so a block must stay small enough
        // for its numbers to be unique.
        bytes[i * 4] = static_cast<uint8_t>(first + i);
        bytes[i * 4 + 1] = 7;
        bytes[i * 4 + 2] = 8;
        bytes[i * 4 + 3] = 255;
    }
    return bytes;
}

// Turns the float channel back into the byte that was written, so that tests can compare whole
// numbers.
uint8_t Red(const Texture& t, int x, int y) {
    return Texture::ToByte(t.GetPixel(x, y).r);
}

TEST(TextureTest, BlocksRunBottomRowFirstLeftToRight) {
    Texture t(3, 2);
    t.SetPixels32(0, 0, 3, 2, NumberedBlock(3, 2, 10));
    // Bottom row 10 11 12, top row 13 14 15.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(Red(t, x, y), 10 + y * 3 + x) << x << "," << y;
    EXPECT_EQ(t.Data()[0], 10);

    // A sub-block reads in the same order.
    std::vector<Color> block = t.GetPixels(1, 0, 2, 2);
    ASSERT_EQ(block.size(), 4u);
    // The 2 x 2 block from (1, 0) takes 11 and 12 from the bottom row, then skips to 14 and 15 in
    // the one above.
    const uint8_t expected[] = {11, 12, 14, 15};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Texture::ToByte(block[i].r), expected[i]) << i;

    // Colour writes land where byte writes do.
    t.SetPixels(0, 1, 2, 1, {Color(1, 0, 0, 1), Color(0, 1, 0, 1)});
    EXPECT_EQ(t.GetPixel(0, 1), Color(1, 0, 0, 1));
    EXPECT_EQ(t.GetPixel(1, 1), Color(0, 1, 0, 1));
    // The pixel right of the written block keeps its old number, so the write did not run on along
    // the row.
    EXPECT_EQ(Red(t, 2, 1), 15);
}

TEST(TextureTest, BlocksPartlyOutsideAreClipped) {
    struct Case {
        int x, y, w, h;
        Texture::Area written;  // inside part
    };
    const Case cases[] = {
        {-1, -1, 2, 2, {0, 0, 1, 1}},  // past the bottom-left corner
        {3, 2, 2, 2, {3, 2, 1, 1}},    // past the top-right corner
        {-2, 1, 8, 1, {0, 1, 4, 1}},   // wider than the texture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h);
        Texture t(4, 3);
        // A new texture is dirty all over, which would hide the area of the write tested here.
        t.ClearDirty();
        t.SetPixels32(c.x, c.y, c.w, c.h, NumberedBlock(c.w, c.h, 100));
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x) {
                const bool inside = x >= c.written.x && x < c.written.x + c.written.w && y >= c.written.y &&
                                    y < c.written.y + c.written.h;
                // Clipping must not shift the source. For the block at (-1, -1) only its upper
                // right pixel is inside, so (0, 0) gets 100 + 1 * 2 + 1 = 103 and not 100.
                const int expected = inside ? 100 + (y - c.y) * c.w + (x - c.x) : 0;
                EXPECT_EQ(Red(t, x, y), expected) << x << "," << y;
            }
        // The dirty area is the clipped part; the parts outside must not widen it.
        Texture::Area d = t.Dirty();
        EXPECT_EQ(std::tie(d.x, d.y, d.w, d.h), std::tie(c.written.x, c.written.y, c.written.w, c.written.h));

        // Reading the same block gives back what was kept, clear elsewhere.
        std::vector<uint8_t> back = t.GetPixels32(c.x, c.y, c.w, c.h);
        ASSERT_EQ(back.size(), static_cast<size_t>(c.w * c.h * 4));
        for (int i = 0; i < c.w * c.h; ++i) {
            const int x = c.x + i % c.w, y = c.y + i / c.w;
            const bool inside = x >= 0 && x < 4 && y >= 0 && y < 3;
            // The block comes back in its full size, so index i still means the same pixel as in
            // the block that was written.
            EXPECT_EQ(back[i * 4], inside ? 100 + i : 0) << i;
            EXPECT_EQ(back[i * 4 + 3], inside ? 255 : 0) << i;
        }
    }

    Texture t(2, 2);
    // None of the next three writes changes a pixel, so the version must stand still.
    const uint64_t before = t.Version();
    t.SetPixels32(5, 5, 1, 1, NumberedBlock(1, 1, 1));
    t.SetPixel(-1, 0, Color::White());
    // Four bytes where sixteen are needed: the write is refused as a whole, and even (0, 0), which
    // the block does cover, stays clear.
    t.SetPixels32(0, 0, 2, 2, NumberedBlock(1, 1, 1));  // block too short
    EXPECT_EQ(t.Version(), before);
    EXPECT_EQ(t.GetPixel(0, 0), Color::Clear());
    EXPECT_EQ(t.GetPixel(9, 0), Color::Clear());
}

TEST(TextureTest, EveryWriteBumpsVersionAndGrowsDirtyArea) {
    Texture t(8, 8);
    Texture::Area d = t.Dirty();
    EXPECT_EQ(std::tie(d.x, d.y, d.w, d.h), std::make_tuple(0, 0, 8, 8)) << "new texture is all dirty";
    t.ClearDirty();
    EXPECT_EQ(t.Dirty().w, 0);

    uint64_t v = t.Version();
    t.SetPixel(1, 1, Color::White());
    EXPECT_GT(t.Version(), v);
    v = t.Version();
    t.SetPixels(3, 2, 2, 2, std::vector<Color>(4, Color::Black()));
    EXPECT_GT(t.Version(), v);
    d = t.Dirty();
    // The smallest rectangle around both writes: x from 1 to 4 and y from 1 to 3, including pixels
    // that neither of them touched.
    EXPECT_EQ(std::tie(d.x, d.y, d.w, d.h), std::make_tuple(1, 1, 4, 3)) << "union of both writes";

    v = t.Version();
    t.Fill(Color::Clear());
    EXPECT_GT(t.Version(), v);
    d = t.Dirty();
    EXPECT_EQ(std::tie(d.x, d.y, d.w, d.h), std::make_tuple(0, 0, 8, 8));
}

TEST(TextureTest, ToByteRoundsClampsAndDecidesTheBrushThreshold) {
    // 0.5 * 255 is 127.5 and rounds up. The last two lie just to either side of that half, and NaN
    // counts as 0.
    const std::pair<float, int> cases[] = {{-1.0f, 0},  {0.0f, 0}, {0.5f, 128},         {1.0f, 255},
                                           {2.0f, 255}, {NAN, 0},  {127.4f / 255, 127}, {127.6f / 255, 128}};
    for (auto [v, b] : cases) EXPECT_EQ(Texture::ToByte(v), b) << v;

    // A brush pixel written with alpha exactly 0.1 must not count as part of the shape.
    Texture brush(3, 1);
    brush.SetPixels(0, 0, 3, 1, {Color(0, 0, 0, 0.1f), Color(0, 0, 0, 0.11f), Color(0, 0, 0, 0.09f)});
    std::vector<uint8_t> bytes = brush.GetPixels32(0, 0, 3, 1);
    // 0.1 * 255 is about 25.5, right where rounding turns. The threshold goes through the same
    // conversion as the stored alpha, so the two are equal and a strict comparison leaves that
    // pixel out.
    const uint8_t threshold = Texture::ToByte(0.1f);
    EXPECT_FALSE(bytes[3] > threshold);
    EXPECT_TRUE(bytes[7] > threshold);
    EXPECT_FALSE(bytes[11] > threshold);
}

TEST(TextureTest, ResizedSamplesBilinearlyAtPixelCentres) {
    // 2x2 -> 4x4: red varies along x, green along y. Centres of the new pixels fall at source
    // x = -0.25, 0.25, 0.75, 1.25, clamped at the edges.
    Texture small(2, 2,
                  std::vector<uint8_t>{0, 0, 0, 255, 255, 0, 0, 255,  //
                                       0, 255, 0, 255, 255, 255, 0, 255});
    small.SetName("Brush");
    TexturePtr big = small.Resized(4, 4);
    ASSERT_EQ(big->Width(), 4);
    ASSERT_EQ(big->Height(), 4);
    EXPECT_EQ(big->Name(), "Brush");
    // At source 0.25 and 0.75 between 0 and 255 the values are 63.75 and 191.25. The outer centres
    // lie beyond the edge pixels and take their values unchanged.
    const int ramp[] = {0, 64, 191, 255};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            Color c = big->GetPixel(x, y);
            EXPECT_EQ(Texture::ToByte(c.r), ramp[x]) << x << "," << y;
            EXPECT_EQ(Texture::ToByte(c.g), ramp[y]) << x << "," << y;
            EXPECT_EQ(Texture::ToByte(c.a), 255);
        }

    // 3x1 -> 2x1 shrinks: centres at source x = 0.25 and 1.75.
    Texture row(3, 1, std::vector<uint8_t>{0, 0, 0, 0, 100, 0, 0, 100, 200, 0, 0, 200});
    TexturePtr half = row.Resized(2, 1);
    // 0.25 of the way from 0 to 100 is 25, and 0.75 of the way from 100 to 200 is 175. Alpha is
    // blended like the colour channels.
    EXPECT_EQ(half->Data(), (std::vector<uint8_t>{25, 0, 0, 25, 175, 0, 0, 175}));

    // A degenerate size still yields a texture.
    EXPECT_EQ(row.Resized(0, -3)->Width(), 1);
}

TEST(TextureTest, CopyIsIndependent) {
    Texture original(2, 1, Color::White());
    original.SetName("Cup");
    TexturePtr copy = original.Copy();
    const uint64_t version = original.Version();
    copy->SetPixel(0, 0, Color::Black());
    EXPECT_EQ(original.GetPixel(0, 0), Color::White());
    // The copy has its own version too, so a change to it does not make the original look changed.
    EXPECT_EQ(original.Version(), version);
    EXPECT_EQ(copy->GetPixel(0, 0), Color::Black());
    EXPECT_EQ(copy->GetPixel(1, 0), Color::White());
    EXPECT_EQ(copy->Name(), "Cup");
}

TEST(TextureTest, ALookAtALoadedPictureKeepsNoPixelsButAReadDoes) {
    int reads = 0;
    // The function supplies the pixels when they are first wanted. The texture is const, yet a
    // read may still store them in it.
    const Texture loaded(2, 1, nullptr, [&] {
        ++reads;
        return NumberedBlock(2, 1, 10);
    });
    EXPECT_EQ(loaded.ReadAllPixels32(), NumberedBlock(2, 1, 10));
    EXPECT_FALSE(loaded.HasPixels()) << "a look keeps nothing";
    EXPECT_EQ(Red(loaded, 1, 0), 11);
    EXPECT_TRUE(loaded.HasPixels());
    EXPECT_EQ(loaded.ReadAllPixels32(), NumberedBlock(2, 1, 10)) << "then the look is at the kept pixels";
    // Called once for the first look and once for the pixel read. The last look found the pixels
    // kept by that read.
    EXPECT_EQ(reads, 2);
    const Texture failing(1, 1, nullptr, []() -> std::vector<uint8_t> { throw std::runtime_error("gone"); });
    // The exception from the reader does not reach the caller, who gets a block of the right size,
    // 1 x 1 x 4 bytes, all zero.
    EXPECT_EQ(failing.ReadAllPixels32(), std::vector<uint8_t>(4, 0)) << "a picture that cannot be read looks clear";
}

}  // namespace
}  // namespace engine
