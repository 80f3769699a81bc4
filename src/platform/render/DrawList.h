#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/data/Texture.h"
#include "platform/math/Vec2.h"

namespace engine {

// Geometry that graphics hand to the renderer, in world coordinates (= screen pixels, y up).
struct DrawVertex {
    Vec2 position;
    Vec2 uv;  // 0..1, v = 0 at the texture's top row (as SDL expects)
    Color color;
};

// One quad: corners bottom-left, bottom-right, top-right, top-left (two triangles 0 1 2, 0 2 3).
struct DrawItem {
    const Texture* texture = nullptr;  // nullptr: untextured (plain colour)
    std::array<DrawVertex, 4> vertices;
    // The convex clip polygon (DrawList::Clip) of the masks over it; -1: not clipped.
    int clip = -1;
    // Drawn into the bars beside a game area too (Graphic::DrawsPastArea), and the picture that
    // continues it there (Graphic::SideTexture).
    bool pastArea = false;
    const Texture* sideTexture = nullptr;
};

// The items of one frame in draw order. Its storage is kept from frame to frame, so that drawing
// the same scene again allocates nothing.
class DrawList {
public:
    std::vector<DrawItem> items;

    // A quad from four corners (bottom-left, bottom-right, top-right, top-left) with UVs, clipped
    // by the masks pushed now.
    void AddQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color color);
    void Clear();

    // World polygon of a clip, counter-clockwise.
    const std::vector<Vec2>& Clip(int index) const { return clips[static_cast<size_t>(index)]; }
    std::vector<Vec2>& Clip(int index) { return clips[static_cast<size_t>(index)]; }
    int ClipCount() const { return static_cast<int>(clipCount); }
    // The clip of the innermost mask being drawn; -1 outside every mask.
    int CurrentClip() const { return clipStack.empty() ? -1 : clipStack.back(); }
    // Narrows the clip to its overlap with a convex mask polygon for what is drawn until PopClip.
    // False, and nothing pushed, when the overlap has no area (nothing under the mask can show).
    bool PushClip(const std::vector<Vec2>& polygon);
    void PopClip();
    // Scratch for a mask's polygon while it is pushed.
    std::vector<Vec2>& MaskScratch() { return maskScratch; }

private:
    std::vector<std::vector<Vec2>> clips;
    size_t clipCount = 0;
    std::vector<int> clipStack;
    std::vector<Vec2> maskScratch;
};

}  // namespace engine
