/*
 * Moves an element with the finger by adding the finger's whole world-space travel since the press
 * to the position saved when the drag began. OnBeginDrag must therefore run before OnDrag. With a
 * frame set, the result is then limited in local coordinates.
 */
#include "support/DraggableGraphic.h"

#include "platform/input/Camera.h"
#include "platform/scene/Element.h"
#include "platform/ui/Graphic.h"

namespace kivo {

void DraggableGraphic::Awake() { graphic = Owner().GetComponent<engine::Graphic>(); }

void DraggableGraphic::OnBeginDrag(engine::PointerEventData&) { origPos = Owner().WorldPosition(); }

float DraggableGraphic::Clamp(float value, float lower, float upper) {
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}

void DraggableGraphic::OnDrag(engine::PointerEventData& e) {
    // Nothing that takes touches under the finger: hold still until it is over something again.
    if (e.currentHitScreenPosition == engine::Vec2{0, 0}) return;
    const engine::Camera& cam = graphicCamera ? *graphicCamera : engine::Camera::Main();
    const engine::Vec3 pressWorld = cam.ScreenToWorld(engine::Vec3{e.pressHitScreenPosition, 0});
    const engine::Vec3 currentWorld = cam.ScreenToWorld(engine::Vec3{e.currentHitScreenPosition, 0});
    engine::Element& self = Owner();
    // Computed from the start and not from the last event, so skipped events cause no drift.
    self.SetWorldPosition(origPos + currentWorld - pressWorld);
    if (!clampToRectTransform) return;
    const engine::Vec2 frame = clampToRectTransform->Size();
    const engine::Vec2 size = self.Size();
    const engine::Vec3 scale = self.LocalScale();
    // Half the room left over: a frame 400 wide and an element 100 wide at scale 2 give 100, so x
    // stays within -100 to 100.
    const float hx = frame.x / 2 - size.x * scale.x / 2;
    const float hy = frame.y / 2 - size.y * scale.y / 2;
    const engine::Vec3 local = self.LocalPosition();
    self.SetLocalPosition({Clamp(local.x, -hx, hx), Clamp(local.y, -hy, hy), 0});
}

}  // namespace kivo
