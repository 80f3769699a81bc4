#pragma once
#include <cstdint>
#include <functional>

#include "platform/input/PointerHandlers.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Component.h"

namespace engine {
class Graphic;
}

namespace kivo {

// The hose is held by one finger: pressing on it (or anywhere on this element, which brings the
// hose's grip to the finger) starts the water, dragging carries the hose, lifting stops it.
// Lives on the play area; the hose is a child of it, and positions are in its local space.
class SprayHoseControl : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler {
public:
    // Scene-configured.
    engine::Element* hoseTrans = nullptr;    // what moves
    engine::Graphic* hoseGraphic = nullptr;  // where a press keeps its hold on the hose
    engine::Vec2 grip{0, 0};                 // the hold, in hoseTrans's local space, for a press beside it
    // How far the hose's centre may go inside the area's rectangle, per side.
    float reachAbove = 0;  // kept clear at the top (the water lands above the hose)
    std::function<void()> onPress;
    std::function<void()> onRelease;

    bool IsHeld() const { return isHeld; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override { Follow(e); }
    void OnDrag(engine::PointerEventData& e) override { Follow(e); }

protected:
    void OnDisable() override;

private:
    void Follow(const engine::PointerEventData& e);
    engine::Vec2 ToLocal(engine::Vec2 screen) const;

    bool isHeld = false;
    int64_t pointerId = 0;
    engine::Vec2 offset{0, 0};  // hose position minus finger position, in local units
};

}  // namespace kivo
