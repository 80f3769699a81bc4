#include "support/SafeAreaPanel.h"

#include "platform/ui/Canvas.h"
#include "platform/services/Device.h"
#include "platform/scene/Engine.h"

namespace kivo {

void SafeAreaPanel::Start() {
    rectTransform = &Owner();
    Apply();
}

void SafeAreaPanel::Update() {
    // A phone's screen never changes size; a desktop window does, and must then look as if
    // opened at the new size.
    auto* device = engine::Engine::Get().FindService<engine::Device>();
    if (device && (device->ScreenWidth() != appliedWidth || device->ScreenHeight() != appliedHeight)) Apply();
}

void SafeAreaPanel::Apply() {
    auto* device = engine::Engine::Get().FindService<engine::Device>();
    if (!device || !rectTransform) return;
    appliedWidth = device->ScreenWidth();
    appliedHeight = device->ScreenHeight();
    const engine::Rect s = device->SafeArea();
    const float w = static_cast<float>(device->ScreenWidth());
    const float h = static_cast<float>(device->ScreenHeight());
    // Pixels become canvas units through the canvas's scale, so the panel lands on the safe area
    // whatever the screen's size.
    const auto* canvas = Owner().GetComponentInParent<engine::Canvas>();
    const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    rectTransform->SetSizeDelta({(s.width - w) / scale, (s.height - h) / scale});
    const engine::Vec2 centre = s.Center();
    if (!lockHorzPos) {
        const engine::Vec3 p = rectTransform->LocalPosition();
        rectTransform->SetLocalPosition({(centre.x - w / 2) / scale, p.y, 0});
    }
    if (!lockVertPos) {
        const engine::Vec3 p = rectTransform->LocalPosition();
        rectTransform->SetLocalPosition({p.x, (centre.y - h / 2) / scale, 0});
    }
}

}  // namespace kivo
