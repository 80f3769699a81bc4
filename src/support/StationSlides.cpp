/*
 * Moves two elements by distances measured from the screen in canvas units, either over time with
 * relative tweens or at once. The instant functions have to end where the tweens end, so a
 * distance changed in one must change in its partner too.
 */
#include "support/StationSlides.h"

#include "platform/input/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"

namespace kivo {

engine::Vec2 ScreenInCanvasUnits() {
    const int w = engine::Camera::ScreenWidth();
    const int h = engine::Camera::ScreenHeight();
    const float scale = engine::Canvas::ScaleFor(engine::Canvas::defaultReferenceResolution, w, h);
    return {static_cast<float>(w) / scale, static_cast<float>(h) / scale};
}

void SlideInNext(engine::Element* nextBtn) {
    if (!nextBtn) return;
    const float w = ScreenInCanvasUnits().x;
    nextBtn->SetActive(true);
    // The jump and the tween cancel out: on a screen 750 units wide, a button at x 100 jumps to
    // 850 and slides back to 100.
    nextBtn->SetLocalPosition(nextBtn->LocalPosition() + engine::Vec3{w, 0, 0});
    engine::TweenOptions relative;
    relative.relative = true;
    engine::Engine::Get().Tweens().LocalMove(*nextBtn, {-w, 0, 0}, stationSlideDuration, relative);
}

void SlideAwayInstruction(engine::Element* instruction) {
    if (!instruction) return;
    const float h = ScreenInCanvasUnits().y;
    engine::TweenOptions relative;
    relative.relative = true;
    engine::Engine::Get().Tweens().LocalMove(*instruction, {0, -h * 0.5f, 0}, stationSlideDuration, relative);
}

void ShowNextInPlace(engine::Element* nextBtn) {
    if (nextBtn) nextBtn->SetActive(true);
}

void PutInstructionAway(engine::Element* instruction) {
    if (!instruction) return;
    instruction->SetLocalPosition(instruction->LocalPosition() - engine::Vec3{0, ScreenInCanvasUnits().y * 0.5f, 0});
}

}  // namespace kivo
