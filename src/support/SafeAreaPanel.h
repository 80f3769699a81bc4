#pragma once
#include "platform/scene/Component.h"

namespace engine {
class Element;
}

namespace kivo {

// Shrinks and moves a panel that stretches over the whole canvas into the device's safe area
// (the screen less notches and rounded corners) on its first frame, and again whenever the screen
// changes size (a desktop window being resized).
class SafeAreaPanel : public engine::Component {
public:
    // Scene-configured: leave the horizontal or vertical position alone.
    bool lockHorzPos = false;
    bool lockVertPos = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Apply();

    engine::Element* rectTransform = nullptr;
    int appliedWidth = -1;
    int appliedHeight = -1;
};

}  // namespace kivo
