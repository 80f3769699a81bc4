#include "stations/CategoryPanels.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Toggle.h"
#include "support/StationSlides.h"
#include "support/UiActions.h"

namespace kivo {

namespace {
// In canvas units, so that a hidden list is off the screen at every screen size; read at each
// use, as the screen may change shape while a station is open.
float ScreenHeight() { return ScreenInCanvasUnits().y; }

void SlideTo(engine::Element* panel, engine::Vec3 target) {
    if (panel) engine::Engine::Get().Tweens().LocalMove(*panel, target, CategoryPanels::slideDuration);
}
}  // namespace

void CategoryPanels::Add(engine::Toggle* toggle, engine::Element* panel, engine::Vec3& origPos) {
    panels.push_back({toggle, panel, &origPos});
}

void CategoryPanels::RaiseAll() {
    const engine::Vec3 lift{0, 2 * ScreenHeight(), 0};
    for (Panel& p : panels) {
        if (!p.panel) continue;
        p.panel->SetLocalPosition(p.panel->LocalPosition() + lift);
        *p.origPos = p.panel->LocalPosition();
    }
}

void CategoryPanels::CloseAll() {
    for (Panel& p : panels)
        if (p.toggle) p.toggle->SetIsOn(false);
}

bool CategoryPanels::AnyOpen() const {
    for (const Panel& p : panels)
        if (p.toggle && p.toggle->IsOn()) return true;
    return false;
}

bool CategoryPanels::CloseOnBack() {
    if (!AnyOpen()) return false;
    CloseAll();
    return true;
}

void CategoryPanels::Slide(engine::Element* panel, engine::Vec3 origPos, bool isOn) {
    PlayButtonSound();
    SlideTo(panel, isOn ? origPos - engine::Vec3{0, 2 * ScreenHeight(), 0} : origPos);
}

void CategoryPanels::FlipFlavorPanel(engine::Element* panel, engine::Vec3 origPos, bool& isVisible) {
    PlayButtonSound();
    isVisible = !isVisible;
    SlideTo(panel, isVisible ? origPos + engine::Vec3{0, -flavorPanelDrop, 0} : origPos);
}

}  // namespace kivo
