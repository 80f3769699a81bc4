/*
 * Keeps a picture's bytes and tracks what changed in them. Blocks are clipped to the texture and
 * copied row by row, and the written part goes to Touch, which bumps the version and widens the
 * dirty rectangle. A loaded picture starts without bytes; GetPixel, SetPixel and the block copies
 * make them on first use through EnsurePixels. The Color block methods convert their values and
 * leave the clipping and copying to the byte versions.
 */
#include "platform/data/Texture.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {

// The part of a block that lies inside a width x height texture.
struct Clip {
    int x0, y0, x1, y1;  // half-open
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// Cuts the block to the texture: x = -2 and w = 5 on a width of 10 give columns 0 to 3, the end
// not included. A negative size counts as 0, which makes an empty clip.
Clip ClipBlock(int x, int y, int w, int h, int width, int height) {
    // 64-bit so that blocks near INT_MAX cannot overflow.
    auto clamp = [](long long v, int hi) { return static_cast<int>(std::clamp<long long>(v, 0, hi)); };
    return {clamp(x, width), clamp(y, height), clamp(static_cast<long long>(x) + std::max(w, 0), width),
            clamp(static_cast<long long>(y) + std::max(h, 0), height)};
}

size_t BlockPixels(int w, int h) {
    return w > 0 && h > 0 ? static_cast<size_t>(w) * static_cast<size_t>(h) : 0;
}

}  // namespace

uint64_t Texture::Identity::Next() {
    // The atomic counter gives threads that make textures at once different ids; only uniqueness
    // matters, so relaxed order is enough.
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

Texture::Texture(int width_, int height_, Color fill)
    : width(std::max(width_, 0)), height(std::max(height_, 0)), rgba(BlockPixels(width, height) * 4) {
    const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < rgba.size(); i += 4) std::copy(px, px + 4, rgba.begin() + i);
    // Nothing has been uploaded yet: all of it is new to a renderer.
    if (width > 0 && height > 0) dirty = {0, 0, width, height};
}

Texture::Texture(int width_, int height_, std::vector<uint8_t> data)
    : width(std::max(width_, 0)), height(std::max(height_, 0)), rgba(std::move(data)) {
    // Also cuts a vector that is too long, so rgba fits width x height exactly.
    rgba.resize(BlockPixels(width, height) * 4, 0);
    if (width > 0 && height > 0) dirty = {0, 0, width, height};
}

Texture::Texture(int width_, int height_, std::shared_ptr<RasterSlot> slot_,
                 std::function<std::vector<uint8_t>()> readPixels_)
    : width(std::max(width_, 0)), height(std::max(height_, 0)), slot(std::move(slot_)), readPixels(std::move(readPixels_)) {}

void Texture::MakePixels() const {
    // readPixels must still be set here, as ReadAllPixels32 would otherwise return the empty rgba.
    // Clearing it afterwards marks the pixels as made. Touch isn't called, since a read changes no
    // content. Const methods get here and no lock is taken, so a first read must not overlap
    // another use of the texture.
    std::vector<uint8_t> made = ReadAllPixels32();
    readPixels = nullptr;
    rgba = std::move(made);
}

uint8_t Texture::ToByte(float v) {
    if (!(v > 0.0f)) return 0;  // also NaN
    if (v >= 1.0f) return 255;
    // Adding a half before floor rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<uint8_t>(std::floor(v * 255.0f + 0.5f));
}

Color Texture::GetPixel(int x, int y) const {
    // Checked before EnsurePixels, so a read outside doesn't make a loaded picture's pixels.
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    EnsurePixels();
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    EnsurePixels();
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = ToByte(c.r);
    p[1] = ToByte(c.g);
    p[2] = ToByte(c.b);
    p[3] = ToByte(c.a);
    Touch(x, y, 1, 1);
}

std::vector<Color> Texture::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<uint8_t> bytes = GetPixels32(x, y, blockWidth, blockHeight);
    std::vector<Color> block(bytes.size() / 4);
    for (size_t i = 0; i < block.size(); ++i) {
        const uint8_t* p = &bytes[i * 4];
        block[i] = {FromByte(p[0]), FromByte(p[1]), FromByte(p[2]), FromByte(p[3])};
    }
    return block;
}

void Texture::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& block) {
    if (block.size() < BlockPixels(blockWidth, blockHeight)) return;
    std::vector<uint8_t> bytes(BlockPixels(blockWidth, blockHeight) * 4);
    for (size_t i = 0; i < bytes.size() / 4; ++i) {
        bytes[i * 4 + 0] = ToByte(block[i].r);
        bytes[i * 4 + 1] = ToByte(block[i].g);
        bytes[i * 4 + 2] = ToByte(block[i].b);
        bytes[i * 4 + 3] = ToByte(block[i].a);
    }
    SetPixels32(x, y, blockWidth, blockHeight, bytes);
}

std::vector<uint8_t> Texture::GetPixels32(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<uint8_t> block(BlockPixels(blockWidth, blockHeight) * 4, 0);
    const Clip c = ClipBlock(x, y, blockWidth, blockHeight, width, height);
    if (c.Empty()) return block;
    EnsurePixels();
    const size_t rowBytes = static_cast<size_t>(c.x1 - c.x0) * 4;
    for (int ty = c.y0; ty < c.y1; ++ty) {
        const size_t src = (static_cast<size_t>(ty) * width + c.x0) * 4;
        // Block positions count from (x, y), not from the clipped corner: with x = -2, column 0 of
        // the texture lands in column 2 of the block, after two clear ones.
        const size_t dst = (static_cast<size_t>(ty - y) * blockWidth + (c.x0 - x)) * 4;
        std::copy_n(rgba.begin() + src, rowBytes, block.begin() + dst);
    }
    return block;
}

std::vector<uint8_t> Texture::ReadAllPixels32() const {
    if (!readPixels) return rgba;
    std::vector<uint8_t> made;
    try {
        made = readPixels();
    } catch (const std::exception&) {
        made.clear();  // a picture that cannot be read again reads as clear
    }
    // Covers a failed read and a result of the wrong size, so callers can index width * height
    // pixels.
    made.resize(BlockPixels(width, height) * 4, 0);
    return made;
}

void Texture::SetPixels32(int x, int y, int blockWidth, int blockHeight, const std::vector<uint8_t>& block) {
    if (block.size() < BlockPixels(blockWidth, blockHeight) * 4) return;
    const Clip c = ClipBlock(x, y, blockWidth, blockHeight, width, height);
    if (c.Empty()) return;
    // The rest of the picture must be there before a part is written: with readPixels still set,
    // the next read would replace the written bytes.
    EnsurePixels();
    const size_t rowBytes = static_cast<size_t>(c.x1 - c.x0) * 4;
    for (int ty = c.y0; ty < c.y1; ++ty) {
        const size_t src = (static_cast<size_t>(ty - y) * blockWidth + (c.x0 - x)) * 4;
        const size_t dst = (static_cast<size_t>(ty) * width + c.x0) * 4;
        std::copy_n(block.begin() + src, rowBytes, rgba.begin() + dst);
    }
    Touch(c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0);
}

uint8_t* Texture::EditBlock(int x, int y, int blockWidth, int blockHeight) {
    const Clip c = ClipBlock(x, y, blockWidth, blockHeight, width, height);
    if (c.Empty()) return nullptr;
    Touch(c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0);
    return &rgba[(static_cast<size_t>(c.y0) * width + c.x0) * 4];
}

void Texture::Fill(Color c) {
    // Needed though the whole picture is overwritten: it gives rgba its size and drops readPixels,
    // which would later undo the fill.
    EnsurePixels();
    const uint8_t px[4] = {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
    for (size_t i = 0; i < rgba.size(); i += 4) std::copy(px, px + 4, rgba.begin() + i);
    Touch(0, 0, width, height);
}

std::shared_ptr<Texture> Texture::Copy() const {
    // Data() makes a loaded picture's pixels first, so the copy holds bytes of its own and has no
    // slot.
    auto copy = std::make_shared<Texture>(width, height, Data());
    copy->SetName(name);
    return copy;
}

std::shared_ptr<Texture> Texture::Resized(int newWidth, int newHeight) const {
    newWidth = std::max(newWidth, 1);
    newHeight = std::max(newHeight, 1);
    std::vector<uint8_t> out(static_cast<size_t>(newWidth) * newHeight * 4, 0);
    if (width > 0 && height > 0) {
        EnsurePixels();
        // Sample at destination pixel centres mapped into the source; past the outer source
        // centres the edge pixels repeat.
        auto source = [](int dst, int srcSize, int dstSize, int& i0, int& i1, float& f) {
            // Halving 4 pixels to 2, dst 0 gives 0.5 * 4 / 2 - 0.5 = 0.5, an even mix of pixels 0
            // and 1. Doubling 2 to 4 gives -0.25, which the clamp brings to 0.
            float s = (dst + 0.5f) * srcSize / dstSize - 0.5f;
            s = std::clamp(s, 0.0f, static_cast<float>(srcSize - 1));
            i0 = static_cast<int>(s);
            i1 = std::min(i0 + 1, srcSize - 1);
            f = s - i0;
        };
        for (int dy = 0; dy < newHeight; ++dy) {
            int y0, y1;
            float fy;
            source(dy, height, newHeight, y0, y1, fy);
            for (int dx = 0; dx < newWidth; ++dx) {
                int x0, x1;
                float fx;
                source(dx, width, newWidth, x0, x1, fx);
                const uint8_t* p00 = &rgba[(static_cast<size_t>(y0) * width + x0) * 4];
                const uint8_t* p10 = &rgba[(static_cast<size_t>(y0) * width + x1) * 4];
                const uint8_t* p01 = &rgba[(static_cast<size_t>(y1) * width + x0) * 4];
                const uint8_t* p11 = &rgba[(static_cast<size_t>(y1) * width + x1) * 4];
                uint8_t* d = &out[(static_cast<size_t>(dy) * newWidth + dx) * 4];
                for (int ch = 0; ch < 4; ++ch) {
                    // Row 0 is the lowest, so y0 is the lower of the two rows. Both are mixed
                    // along x first, then with each other along y.
                    const float bottom = p00[ch] + (p10[ch] - p00[ch]) * fx;
                    const float top = p01[ch] + (p11[ch] - p01[ch]) * fx;
                    const float v = bottom + (top - bottom) * fy;
                    d[ch] = static_cast<uint8_t>(std::clamp(std::floor(v + 0.5f), 0.0f, 255.0f));
                }
            }
        }
    }
    auto result = std::make_shared<Texture>(newWidth, newHeight, std::move(out));
    result->SetName(name);
    return result;
}

void Texture::Touch(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    ++version;
    // An empty rectangle is replaced, not joined, or its 0, 0 corner would pull the area to the
    // origin.
    if (dirty.w <= 0 || dirty.h <= 0) {
        dirty = {x, y, w, h};
        return;
    }
    // One rectangle around both areas, which can take in unchanged pixels: {0, 0, 2, 2} and one
    // pixel at (5, 5) give {0, 0, 6, 6}.
    const int x0 = std::min(dirty.x, x), y0 = std::min(dirty.y, y);
    const int x1 = std::max(dirty.x + dirty.w, x + w), y1 = std::max(dirty.y + dirty.h, y + h);
    dirty = {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
