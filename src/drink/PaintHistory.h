#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/data/Texture.h"

namespace kivo {

// Takes back paint strokes. A stroke is everything painted between BeginStroke and EndStroke;
// for each texture it touched it keeps the pixels it replaced, over the smallest rectangle that
// holds all its dabs, so memory per stroke is bounded by what the stroke changed.
class PaintHistory {
public:
    static constexpr size_t maxStrokes = 20;

    void BeginStroke();
    // Called before a dab writes into this area of the texture (already clipped to it). Outside a
    // stroke, the dab makes a stroke of its own.
    void BeforeWrite(const engine::TexturePtr& texture, int x, int y, int w, int h);
    void EndStroke();
    // Restores the pixels of the newest stroke (an open one is ended first). False when there is
    // nothing to take back.
    bool Undo();
    bool CanUndo() const { return !strokes.empty() || (isStrokeOpen && !open.empty()); }
    size_t StrokeCount() const { return strokes.size(); }
    // Bytes of saved pixels, for tests of the bound.
    size_t BytesHeld() const;

private:
    struct Patch {
        engine::TexturePtr texture;
        int x = 0, y = 0, w = 0, h = 0;
        std::vector<uint8_t> before;
    };
    using Stroke = std::vector<Patch>;

    std::deque<Stroke> strokes;
    Stroke open;
    bool isStrokeOpen = false;
};

}  // namespace kivo
