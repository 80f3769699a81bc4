#pragma once
#include "platform/scene/Component.h"

namespace engine {
class Element;
}

namespace kivo {

// Shrinks and moves a panel that stretches over the whole canvas into the device's safe area
// (the screen less notches and rounded corners), once, on its first frame.
class SafeAreaPanel : public engine::Component {
public:
    // Scene-configured: leave the horizontal or vertical position alone.
    bool lockHorzPos = false;
    bool lockVertPos = false;

protected:
    void Start() override;

private:
    engine::Element* rectTransform = nullptr;
};

}  // namespace kivo
