#pragma once
#include <cstdint>
#include <functional>

#include "platform/input/PointerHandlers.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/time/Tween.h"

namespace engine {
class Graphic;
}

namespace kivo {

// The hose is held by one finger: pressing on it (or anywhere on this element, which brings the
// hose's grip to the finger) starts the water, dragging carries the hose, lifting stops it and the
// hose glides back to where it rests, so it is never left lying over a button.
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
    // What the hose's centre keeps clear of the area's edges: the water lands above the hose, and
    // the hose itself stays in sight at the sides.
    float reachAbove = 0;
    float sideMargin = 0;
    // The hose's picture stays under this element's lower edge (the bar that holds Previous).
    engine::Element* keepBelow = nullptr;
    float returnDuration = 0.3f;
    std::function<void()> onPress;
    std::function<void()> onRelease;

    bool IsHeld() const { return isHeld; }

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override { Follow(e); }
    void OnDrag(engine::PointerEventData& e) override { Follow(e); }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void Follow(const engine::PointerEventData& e);
    engine::Vec2 ToLocal(engine::Vec2 screen) const;

    bool isHeld = false;
    int64_t pointerId = 0;
    engine::Vec2 offset{0, 0};  // hose position minus finger position, in local units
    engine::Vec3 home{0, 0, 0};
    engine::TweenHandle homeward;
};

}  // namespace kivo
