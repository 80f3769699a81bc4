#pragma once
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/math/Vec2.h"

namespace engine {

// An outline around the picture of the Image or TextureImage on the same element: while enabled,
// the picture is drawn again behind itself, shifted by (+-x, +-y) of the distance (in the
// element's local units) and tinted with the outline colour. The texture's alpha keeps the shape;
// the outline's alpha is multiplied by the picture's.
class Outline : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    Vec2 Distance() const { return distance; }
    void SetDistance(Vec2 d) { distance = d; }

private:
    Color color{0, 0, 0, 0.5f};
    Vec2 distance{1, -1};
};

}  // namespace engine
