#include "minigames/SprayHoseControl.h"

#include <algorithm>

#include "platform/input/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Graphic.h"

namespace kivo {

engine::Vec2 SprayHoseControl::ToLocal(engine::Vec2 screen) const {
    return Owner().InverseTransformPoint(engine::Camera::Main().ScreenToWorld(screen));
}

void SprayHoseControl::Start() {
    if (hoseTrans) home = hoseTrans->LocalPosition();
}

void SprayHoseControl::OnPointerDown(engine::PointerEventData& e) {
    // A second finger does not take the hose from the first.
    if (isHeld || !hoseTrans) return;
    isHeld = true;
    if (homeward) homeward->Kill();
    pointerId = e.pointerId;
    const engine::Vec2 finger = ToLocal(e.position);
    const engine::Vec2 hose = hoseTrans->LocalPosition().XY();
    const bool onHose = hoseGraphic && hoseGraphic->HitTest(engine::Camera::Main().ScreenToWorld(e.position));
    if (onHose) {
        offset = hose - finger;
    } else {
        // The hose comes to the finger, held at its grip, so the child always holds it.
        const engine::Vec2 gripOffset = hoseTrans->LocalScale().XY().Scaled(grip);
        offset = -gripOffset;
        Follow(e);
    }
    if (onPress) onPress();
}

void SprayHoseControl::OnPointerUp(engine::PointerEventData& e) {
    if (!isHeld || e.pointerId != pointerId) return;
    isHeld = false;
    if (hoseTrans)
        homeward = engine::Engine::Get().Tweens().LocalMove(*hoseTrans, home, returnDuration,
                                                            {.ease = engine::Ease::OutQuad});
    if (onRelease) onRelease();
}

void SprayHoseControl::OnDisable() {
    // No release callback: when the scene goes, whatever it would reach may be gone already.
    isHeld = false;
}

void SprayHoseControl::Follow(const engine::PointerEventData& e) {
    if (!isHeld || e.pointerId != pointerId || !hoseTrans) return;
    engine::Vec2 p = ToLocal(e.position) + offset;
    const engine::Rect area = Owner().LocalRect();
    // The hose stays on the screen and its water lands on it too.
    const float side = std::min(sideMargin, area.width / 2);
    p.x = std::clamp(p.x, area.XMin() + side, area.XMax() - side);
    float top = area.YMax() - reachAbove;
    if (keepBelow && hoseGraphic) {
        // Where the bar begins, less how far the picture reaches above the hose's position.
        const engine::Element& picture = hoseGraphic->Owner();
        const float barBottom = Owner().InverseTransformPoint(keepBelow->TransformPoint(keepBelow->LocalRect().Min())).y;
        const float pictureTop = Owner().InverseTransformPoint(picture.TransformPoint({0, picture.LocalRect().YMax()})).y;
        top = std::min(top, barBottom - (pictureTop - hoseTrans->LocalPosition().y));
    }
    p.y = std::clamp(p.y, area.YMin(), std::max(area.YMin(), top));
    const engine::Vec3 old = hoseTrans->LocalPosition();
    hoseTrans->SetLocalPosition({p.x, p.y, old.z});
}

}  // namespace kivo
