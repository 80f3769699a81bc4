#include "support/StationSlides.h"

#include "platform/scene/Engine.h"
#include "platform/services/Device.h"

namespace kivo {

namespace {
engine::Device* TheDevice() { return engine::Engine::Get().FindService<engine::Device>(); }
}  // namespace

void SlideInNext(engine::Element* nextBtn) {
    if (!nextBtn) return;
    auto* device = TheDevice();
    const float w = device ? static_cast<float>(device->ScreenWidth()) : 0.0f;
    nextBtn->SetActive(true);
    nextBtn->SetLocalPosition(nextBtn->LocalPosition() + engine::Vec3{w, 0, 0});
    engine::TweenOptions relative;
    relative.relative = true;
    engine::Engine::Get().Tweens().LocalMove(*nextBtn, {-w, 0, 0}, stationSlideDuration, relative);
}

void SlideAwayInstruction(engine::Element* instruction) {
    if (!instruction) return;
    auto* device = TheDevice();
    const float h = device ? static_cast<float>(device->ScreenHeight()) : 0.0f;
    engine::TweenOptions relative;
    relative.relative = true;
    engine::Engine::Get().Tweens().LocalMove(*instruction, {0, -h * 0.5f, 0}, stationSlideDuration, relative);
}

}  // namespace kivo
