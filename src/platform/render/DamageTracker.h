#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/DrawList.h"

namespace engine {

// Where a frame's picture differs from the one before: the items of the two draw lists are
// matched in order, and every item that is not in both (moved, recoloured, its picture changed,
// shown, hidden) marks its bounds on the old and on the new frame. Outside those rectangles the
// same items cover every pixel in the same order, so the pixels there are the same.
class DamageTracker {
public:
    // Whole target pixels, y up: [x0, x1) x [y0, y1).
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x1 <= x0 || y1 <= y0; }
        int64_t Area() const { return Empty() ? 0 : int64_t{x1 - x0} * (y1 - y0); }
        bool operator==(const Box&) const = default;
    };

    // At most this many rectangles are drawn apart; more are joined, those nearest first.
    static constexpr size_t maxBoxes = 16;
    // Damage over more than this share of the target is drawn as the whole target.
    static constexpr double wholeShare = 0.5;

    // Compares the frame (items offset by `offset` in a target of that size, on that clear
    // colour) with the one compared last and remembers it. False when it shows the same.
    bool Compare(const DrawList& items, Vec2 offset, int width, int height, Color clear);
    // Whether the whole target must be drawn (first frame, new size or clear colour, a lost
    // picture, or damage over most of it).
    bool Whole() const { return whole; }
    // The changed rectangles within the target (they may overlap); only when not Whole.
    const std::vector<Box>& Boxes() const { return boxes; }
    // The next frame is drawn whole.
    void Invalidate() { known = false; }
    // How many items at the start of the list are those the last frame started with, the same
    // and in the same order (0 after a new size, clear colour or a lost picture): what they draw
    // is the same as in the last frame.
    size_t SamePrefix() const { return samePrefix; }

    // The bounds in target pixels of what an item can touch, grown to whole pixels and one more
    // (filtering and the rasteriser's edge rules stay within it).
    static Box Bounds(const DrawItem& item, const std::vector<Vec2>* clip, Vec2 offset);

private:
    struct Shown {
        uint64_t textureId = 0;
        uint64_t version = 0;
        uint64_t deliveries = 0;
        int clip = -1;  // into the frame's clips
        std::array<DrawVertex, 4> vertices;
    };
    struct Frame {
        std::vector<Shown> items;
        std::vector<std::vector<Vec2>> clips;
        Vec2 offset;
    };

    void Take(const DrawList& items, Vec2 offset, Frame& out) const;
    bool Same(const Shown& a, const Frame& fa, const Shown& b, const Frame& fb) const;
    void Mark(const Shown& item, const Frame& frame);
    void Join();

    Frame shown, next;
    bool known = false;
    int shownWidth = 0, shownHeight = 0;
    Color shownClear;
    bool whole = true;
    size_t samePrefix = 0;
    std::vector<Box> boxes;
    Box target;
};

}  // namespace engine
