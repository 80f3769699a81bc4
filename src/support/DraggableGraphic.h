#pragma once
#include "platform/input/PointerHandlers.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
class Element;
class Graphic;
}  // namespace engine

namespace kivo {

// Lets the player drag its element with a finger, from where the press began, optionally kept
// inside a frame. The element must receive touches.
class DraggableGraphic : public engine::Component, public engine::IBeginDragHandler, public engine::IDragHandler {
public:
    // The element's own picture, found at creation.
    engine::Graphic* graphic = nullptr;
    // Converts screen points to world points; none means the main camera.
    const engine::Camera* graphicCamera = nullptr;
    // Bounds the element, centred on its parent's origin; none lets it move freely.
    engine::Element* clampToRectTransform = nullptr;
    // World position at the start of the current drag.
    engine::Vec3 origPos;

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;

    // Lower bound first, then upper, so crossed bounds give the upper one for all but values
    // below the lower.
    static float Clamp(float value, float lower, float upper);

protected:
    void Awake() override;
};

}  // namespace kivo
