#pragma once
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

struct DrawItem {
    const Texture* texture = nullptr;  // nullptr: untextured (plain colour)
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // triangles
    // Convex clip polygon in world coordinates (counter-clockwise); empty: no clipping.
    std::vector<Vec2> clip;
};

class DrawList {
public:
    std::vector<DrawItem> items;
    // The clip of the innermost mask being drawn; graphics copy it into their items.
    std::vector<Vec2> currentClip;

    // A quad from four corners (bottom-left, bottom-right, top-right, top-left) with UVs.
    void AddQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color color);
    void Clear() { items.clear(); currentClip.clear(); }
};

}  // namespace engine
