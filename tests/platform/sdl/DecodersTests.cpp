#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <tuple>

#include "TempDir.h"
#include "platform/data/Decoders.h"
#include "platform/data/PngEncoder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Write(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
}

std::string Be32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
std::string Le32(uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
}
std::string Le16(uint16_t v) { return {static_cast<char>(v), static_cast<char>(v >> 8)}; }

// A real one-pixel PNG, as SDL_image writes it.
std::string OnePixelPng() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    std::memset(s->pixels, 0xFF, 4);
    std::string out(4096, '\0');
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    EXPECT_EQ(IMG_SavePNG_RW(s, rw, 0), 0);
    out.resize(static_cast<size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

// A WAV file: RIFF header, a PCM format chunk and a data chunk that may declare more than it holds.
std::string Wav(uint16_t channels, uint16_t bits, uint16_t blockAlign, const std::string& data,
                uint32_t declaredData) {
    std::string fmt = Le16(1) + Le16(channels) + Le32(8000) + Le32(8000u * blockAlign) + Le16(blockAlign) + Le16(bits);
    std::string body = "WAVEfmt " + Le32(16) + fmt + "data" + Le32(declaredData) + data;
    return "RIFF" + Le32(static_cast<uint32_t>(body.size())) + body;
}

class DecodersTest : public testing::Test {
protected:
    TempDir dir;
    std::string error;
};

TEST_F(DecodersTest, PicturesAreDecodedByTheirNameAndOtherFormatsNeverReachADecoder) {
    // Each would reach a decoder chosen by content: XPM text (which crashed its decoder), a GIF
    // and a BMP declaring 60000 x 60000, a PNM; and a real PNG named as something else.
    const std::string gif = "GIF89a" + Le16(60000) + Le16(60000) + std::string("\x80\0\0", 3) + std::string(23, '\0');
    const std::string bmp = "BM" + std::string(16, '\0') + Le32(60000) + Le32(60000) + Le16(1) + Le16(32);
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {
        {"Xpm.png", "/* XPM */\nstatic char *x[] = {\"60000 60000 1 1\", \" c None\"};\n"},
        {"Gif.png", gif},
        {"Bmp.png", bmp},
        {"Pnm.png", "P6\n60000 60000\n255\n"},
        {"Real.gif", OnePixelPng()},
        {"Real.bmp", OnePixelPng()},
    };
    ASSERT_EQ(gif.size(), 36u);
    for (const Case& c : cases) {
        error.clear();
        EXPECT_EQ(DecodeTexture(Write(dir.path / c.name, c.bytes), error), nullptr) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
    TexturePtr real = DecodeTexture(Write(dir.path / "Real.png", OnePixelPng()), error);
    ASSERT_NE(real, nullptr) << error;
    EXPECT_EQ(real->GetPixel(0, 0), Color::White());
}

TEST_F(DecodersTest, PngChunksThatClaimMoreThanTheFileHoldsAreRefused) {
    const std::string png = OnePixelPng();
    const size_t afterHeader = 8 + 12 + 13;
    // 108 bytes whose tRNS chunk declares 67 MB: it once held the loader for 90 s.
    std::string trns = png.substr(0, afterHeader) + Be32(67u << 20) + "tRNS";
    trns += std::string(108 - trns.size(), '\0');
    ASSERT_EQ(trns.size(), 108u);
    EXPECT_EQ(DecodeTexture(Write(dir.path / "Trns.png", trns), error), nullptr);
    EXPECT_NE(error.find("tRNS"), std::string::npos) << error;

    const std::string cut = png.substr(0, png.size() - 12);  // no IEND
    EXPECT_FALSE(InspectPicture("Cut.png", cut, error));
    EXPECT_TRUE(InspectPicture("Whole.png", png, error)) << error;
}

TEST_F(DecodersTest, SvgSizeIsReadAsTheRasteriserReadsIt) {
    struct Case { const char* svg; int width; int height; };
    const char* open = R"(<svg xmlns="http://www.w3.org/2000/svg" )";
    const Case cases[] = {
        {R"(width="2in" height="1in">)", 192, 96},
        {R"(width="72pt" height="12.2">)", 96, 13},
        {R"(viewBox="0 0 30 20">)", 30, 20},
        {R"(width="60" viewBox="0,0,30,20">)", 60, 20},
        {R"(width = '10mm' height='1cm'>)", 38, 38},
        // Refused: too large once the unit is applied, out of any integer's range, relative, absent.
        {R"(width="200in" height="1in">)", 0, 0},
        {R"(width="1e20" height="10">)", 0, 0},
        {R"(width="nan" height="10">)", 0, 0},
        {R"(width="-4" height="10">)", 0, 0},
        {R"(width="50%" height="10">)", 0, 0},
        {R"(stroke-width="10" height="10">)", 0, 0},
    };
    for (const Case& c : cases) {
        const std::string text = std::string(open) + c.svg + "<rect width=\"1\" height=\"1\"/></svg>";
        error.clear();
        const std::optional<PictureInfo> info = InspectPicture("P.svg", text, error);
        if (c.width == 0) {
            EXPECT_FALSE(info) << c.svg;
            EXPECT_FALSE(error.empty()) << c.svg;
            continue;
        }
        ASSERT_TRUE(info) << c.svg << ": " << error;
        EXPECT_EQ(info->width, c.width) << c.svg;
        EXPECT_EQ(info->height, c.height) << c.svg;
    }
}

TEST_F(DecodersTest, OnlyTheRootElementDeclaresTheSvgSize) {
    const std::string fake = R"(<!-- <svg width="10" height="10"> -->)";
    const std::string huge = R"(<svg width="20000" height="20000"><rect width="1" height="1"/></svg>)";
    EXPECT_FALSE(InspectPicture("A.svg", fake + huge, error)) << "a comment is not the root";
    EXPECT_FALSE(InspectPicture("B.svg", fake, error)) << "a comment alone is no picture";
    EXPECT_FALSE(InspectPicture("C.svg", "<g><svg width=\"10\" height=\"10\"/></g>", error));
    const std::string fine =
        "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!DOCTYPE svg [ <!ENTITY a \"<svg>\"> ]>\n" + fake +
        R"(<svg width="4" height="2"><rect width="4" height="1" fill="#ff0000"/></svg>)";
    const std::optional<PictureInfo> info = InspectPicture("D.svg", fine, error);
    ASSERT_TRUE(info) << error;
    EXPECT_EQ(info->width, 4);
    // Rasterised at any size asked for, rows from the bottom: red is on top.
    std::vector<uint8_t> pixels = DecodePicture(fine, *info, 8, 4, error);
    ASSERT_EQ(pixels.size(), 8u * 4 * 4) << error;
    EXPECT_EQ(pixels[(3 * 8) * 4], 255) << "top row red";
    EXPECT_EQ(pixels[3], 0) << "bottom row clear";
}

TEST_F(DecodersTest, AnOpaqueSvgCoversEveryPixelAtSizesOutOfItsProportions) {
    // A 3:4 background at the sizes that 650- and 1200-pixel-high windows show it at: rounding
    // makes most of them a little off its shape, which once left a part-covered edge column.
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1536" height="2048"><rect width="1536" height="2048" fill="#3fb8ff"/></svg>)";
    const std::optional<PictureInfo> info = InspectPicture("B.svg", svg, error);
    ASSERT_TRUE(info) << error;
    for (auto [w, h] : {std::pair{488, 650}, {487, 650}, {900, 1200}, {901, 1200}, {810, 1079}}) {
        const std::vector<uint8_t> pixels = DecodePicture(svg, *info, w, h, error);
        ASSERT_EQ(pixels.size(), static_cast<size_t>(w) * h * 4) << error;
        auto alpha = [&](int x, int y) { return pixels[(static_cast<size_t>(y) * w + x) * 4 + 3]; };
        for (int y = 0; y < h; ++y) {
            ASSERT_EQ(alpha(0, y), 255) << w << "x" << h << " left, row " << y;
            ASSERT_EQ(alpha(w - 1, y), 255) << w << "x" << h << " right, row " << y;
        }
        for (int x = 0; x < w; ++x) {
            ASSERT_EQ(alpha(x, 0), 255) << w << "x" << h << " bottom, column " << x;
            ASSERT_EQ(alpha(x, h - 1), 255) << w << "x" << h << " top, column " << x;
        }
    }
}

TEST_F(DecodersTest, ALongPictureKeepsBothEndsWhenItsShortSideRoundsUp) {
    // A score row at 0.375: 435 x 37.5 pixels, asked for as 435 x 38. Drawn at the scale of its
    // height it would be 441 wide and lose its right end.
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1160" height="100"><rect width="1160" height="100" fill="#ff0000"/>)"
        R"(<rect x="1140" width="20" height="100" fill="#0000ff"/></svg>)";
    const std::optional<PictureInfo> info = InspectPicture("R.svg", svg, error);
    ASSERT_TRUE(info) << error;
    const int w = 435, h = 38;
    const std::vector<uint8_t> pixels = DecodePicture(svg, *info, w, h, error);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(w) * h * 4) << error;
    for (int y = 0; y < h; ++y) {
        const uint8_t* right = &pixels[(static_cast<size_t>(y) * w + w - 2) * 4];
        EXPECT_GT(right[2], 200) << "the right end, row " << y;
        EXPECT_EQ(right[3], 255) << "row " << y;
        EXPECT_EQ(pixels[(static_cast<size_t>(y) * w) * 4 + 3], 255) << "the left end, row " << y;
    }
}

TEST_F(DecodersTest, WavWithoutAWholeSampleOrDeclaringMoreThanItHoldsIsRefused) {
    // 16-bit with a block align of 1 and one data byte: 45 bytes, once a clip of 0 samples.
    const std::string half = Wav(1, 16, 1, "\x01", 1);
    ASSERT_EQ(half.size(), 45u);
    EXPECT_EQ(DecodeWav(Write(dir.path / "Half.wav", half), error), nullptr);

    // 52 bytes asking for 2.27 GB of data.
    const std::string greedy = Wav(1, 16, 2, std::string(8, '\0'), 0x87654321u);
    ASSERT_EQ(greedy.size(), 52u);
    EXPECT_EQ(DecodeWav(Write(dir.path / "Greedy.wav", greedy), error), nullptr);
    EXPECT_NE(error.find("more than the file holds"), std::string::npos) << error;

    std::shared_ptr<AudioClip> one = DecodeWav(Write(dir.path / "One.wav", Wav(2, 16, 4, std::string("\1\0\2\0", 4), 4)), error);
    ASSERT_NE(one, nullptr) << error;
    EXPECT_EQ(one->samples, (std::vector<int16_t>{1, 2}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(DecodersTest, ImaAdpcmWavIsDecodedToItsSamples) {
    // One mono block of IMA ADPCM (how the game's sounds are stored): a header with the first
    // sample (1000) and step index 0, then nibbles, low one first: +7 +7 -7 0 0 0 0 0.
    const std::string block = Le16(1000) + std::string("\0\0\x77\x0f\0\0", 6);
    const std::string fmt = Le16(0x11) + Le16(1) + Le32(8000) + Le32(8000u * 8 / 9) + Le16(8) + Le16(4) + Le16(2) + Le16(9);
    const std::string body = "WAVEfmt " + Le32(static_cast<uint32_t>(fmt.size())) + fmt + "data" + Le32(8) + block;
    const std::string wav = "RIFF" + Le32(static_cast<uint32_t>(body.size())) + body;
    std::shared_ptr<AudioClip> clip = DecodeWav(Write(dir.path / "Ima.wav", wav), error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->sampleRate, 8000);
    EXPECT_EQ(clip->channels, 1);
    // Each nibble moves the sample by a part of the step, and the step grows or shrinks with it.
    EXPECT_EQ(clip->samples, (std::vector<int16_t>{1000, 1011, 1041, 978, 987, 995, 1002, 1008, 1014}));
}

TEST(EncodePngTest, WhatItWritesDecodesToTheSamePixels) {
    // Rows bottom-up; flat runs and a change within a row, alpha included.
    const std::vector<uint8_t> small = {10, 20, 30, 255, 10, 20, 30, 255, 200, 0, 5, 128,
                                        1,  2,  3,  0,   250, 251, 252, 253, 1, 2, 3, 0};
    // And one encoded in several steps, whose rows differ from each other.
    const int wide = 700, tall = 2 * PngEncoder::stepBytes / (wide * 4) + 3;
    std::vector<uint8_t> large(static_cast<size_t>(wide) * tall * 4);
    for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<uint8_t>((i / 4 % wide < 350 ? i / 4 / wide : i) * 7);
    for (const auto& [pixels, w, h] : {std::tuple{small, 3, 2}, std::tuple{large, wide, tall}}) {
        PngEncoder encoder(pixels.data(), w, h);
        int steps = 1;
        while (encoder.Step()) ++steps;
        EXPECT_EQ(steps, h == tall ? 3 : 1);
        const std::string png = encoder.Take();
        std::string error;
        const std::optional<PictureInfo> info = InspectPicture("Entry.png", png, error);
        ASSERT_TRUE(info) << error;
        EXPECT_EQ(info->width, w);
        EXPECT_EQ(info->height, h);
        EXPECT_EQ(DecodePicture(png, *info, w, h, error), pixels) << error;
        EXPECT_EQ(EncodePng(pixels.data(), w, h), png);
    }
}

}  // namespace
}  // namespace engine
