#pragma once
#include "platform/scene/Component.h"

namespace engine {
class Canvas;
}

namespace kivo {

// Sizes its element to the whole canvas less fixed margins, once, at creation, and can shift it
// by half the difference of opposite margins. The element should be anchored at one point.
class RectTransformScaleToCanvas : public engine::Component {
public:
    struct Margins {
        float left = 0;
        float right = 0;
        float top = 0;
        float bottom = 0;
    };

    // Scene-configured.
    engine::Canvas* scaleToCanvas = nullptr;
    bool shouldPositionToOffset = false;
    Margins leftRightTopBottom;

protected:
    void Awake() override;
};

}  // namespace kivo
