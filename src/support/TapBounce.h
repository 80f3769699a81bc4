#pragma once
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace kivo {

// A decoration that answers a tap, as children expect of everything on the screen: it squashes,
// springs back with a wobble and says "boing". It changes only its element's scale, so it keeps
// to wherever the layout puts it. The element needs a graphic that receives touches.
class TapBounce : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr float squashSeconds = 0.08f;
    static constexpr float springSeconds = 0.45f;

    void OnPointerDown(engine::PointerEventData& e) override;
    bool isBouncing() const { return isBouncingValue; }

protected:
    void OnDisable() override;

private:
    engine::Routine Bounce();

    bool isBouncingValue = false;
};

}  // namespace kivo
