#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color.h"

namespace engine {

class RasterSlot;

// An RGBA picture in CPU memory, 8 bits per channel, straight (not premultiplied) alpha.
// Pixel (0, 0) is the bottom-left; blocks are listed row by row from the bottom row up, each row
// left to right. Every write bumps Version() and grows the dirty rectangle, so a renderer uploads
// only what changed. A new texture starts with all of it dirty.
//
// A picture loaded from a file keeps no pixels of its own at first: the loader delivers them
// through its RasterSlot at the size the screen shows the picture, and the renderer uploads them
// and lets them go. Its first read (or write) makes the pixels at width x height, once, from the
// file (copy on read); from then on it is like any other texture.
class Texture {
public:
    Texture(int width, int height, Color fill = Color::Clear());
    // rgba: width * height * 4 bytes, rows bottom-up; a shorter vector is padded with clear pixels.
    Texture(int width, int height, std::vector<uint8_t> rgba);
    // A loaded picture laid out at width x height; `readPixels` makes its width * height * 4 bytes.
    Texture(int width, int height, std::shared_ptr<RasterSlot> slot, std::function<std::vector<uint8_t>()> readPixels);

    int Width() const { return width; }
    int Height() const { return height; }
    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }

    // Channel byte for a 0..1 value (rounded to nearest, clamped). Compare thresholds in bytes:
    // "alpha above 0.1" is `a > ToByte(0.1f)`, so a value written as 0.1 never passes it.
    static uint8_t ToByte(float v);
    static float FromByte(uint8_t b) { return b / 255.0f; }

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color c);
    // A block may reach past the edges: it is clipped (reads give clear pixels outside, writes
    // outside are dropped). A write whose block holds fewer than blockWidth * blockHeight pixels
    // changes nothing.
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    std::vector<Color> GetPixels() const { return GetPixels(0, 0, width, height); }
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& block);
    // The same in bytes, 4 per pixel.
    std::vector<uint8_t> GetPixels32(int x, int y, int blockWidth, int blockHeight) const;
    void SetPixels32(int x, int y, int blockWidth, int blockHeight, const std::vector<uint8_t>& block);
    // The whole picture's bytes, for a reader that looks once and keeps nothing (where a picture
    // shows): a loaded picture nothing has read yet makes them for this read alone and stays
    // without pixels of its own, which would otherwise stay as long as the picture.
    std::vector<uint8_t> ReadAllPixels32() const;
    void Fill(Color c);
    // Writing in place: the bytes of pixel (x, y), whose rows lie Width() * 4 bytes apart, for a
    // caller that changes the block x, y, w, h (clipped to the texture) and nothing else; the block
    // counts as changed. nullptr when the clipped block is empty.
    uint8_t* EditBlock(int x, int y, int blockWidth, int blockHeight);

    std::shared_ptr<Texture> Copy() const;
    // Bilinear resample to a new size (both at least 1).
    std::shared_ptr<Texture> Resized(int newWidth, int newHeight) const;

    const std::vector<uint8_t>& Data() const {
        EnsurePixels();
        return rgba;
    }
    // Whether the pixels are in memory (false for a loaded picture nothing has read yet).
    bool HasPixels() const { return !readPixels; }
    // The loader's hand-over of shown-size pixels; nullptr for textures made in code.
    const std::shared_ptr<RasterSlot>& Slot() const { return slot; }
    uint64_t Version() const { return version; }
    // Unique for the run, never reused: what a renderer keys its copies by, since a freed texture's
    // address is soon another texture's. A copy is a new texture with an id of its own.
    uint64_t Id() const { return id.value; }
    // Changed area since the last ClearDirty, in pixels; empty (w or h 0) when nothing changed.
    struct Area { int x = 0, y = 0, w = 0, h = 0; };
    Area Dirty() const { return dirty; }
    void ClearDirty() { dirty = {}; }

private:
    struct Identity {
        static uint64_t Next();
        uint64_t value = Next();
        Identity() = default;
        Identity(const Identity&) : value(Next()) {}
        Identity& operator=(const Identity&) {
            value = Next();
            return *this;
        }
    };
    void Touch(int x, int y, int w, int h);
    void EnsurePixels() const {
        if (readPixels) MakePixels();
    }
    void MakePixels() const;
    int width;
    int height;
    mutable std::vector<uint8_t> rgba;
    std::shared_ptr<RasterSlot> slot;
    mutable std::function<std::vector<uint8_t>()> readPixels;
    std::string name;
    uint64_t version = 1;
    Area dirty;
    Identity id;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
