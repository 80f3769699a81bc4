/*
 * Covers the game with a panel and stops its clock while a touch screen is wider than tall and the
 * smallest control would come out too small in millimetres. Create builds the tree with the panel
 * hidden, and SetSmallestControl supplies the size to judge by. Update then asks Needed and passes
 * the answer to Show, which acts only when it changes.
 */
#include "platform/ui/TurnDevicePrompt.h"

#include "platform/input/GestureManager.h"
#include "platform/scene/Engine.h"
#include "platform/services/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GameArea.h"
#include "platform/ui/Image.h"

namespace engine {

namespace {
constexpr Color backdrop{0.36f, 0.78f, 0.98f, 1};  // the game's sky
}  // namespace

Element* TurnDevicePrompt::Create(Engine& engine) {
    Element* root = engine.World().CreateChild("TurnDevicePrompt");
    root->SetKeepAlive(true);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    auto* prompt = root->AddComponent<TurnDevicePrompt>();
    prompt->panel = root->CreateChild("Panel");
    prompt->panel->Stretch();
    // It covers the game and takes every tap; covering the whole game area, it runs on into the
    // bars beside it too.
    auto* cover = prompt->panel->AddComponent<Image>();
    cover->SetColor(backdrop);
    cover->SetReceivesTouches(true);
    Element* art = prompt->panel->CreateChild("Picture");
    art->SetSize({1200, 1200});
    prompt->picture = art->AddComponent<Image>();
    // Only the panel is hidden; the component sits on the root, whose Update must keep running to
    // bring the panel back.
    prompt->panel->SetActive(false);
    return root;
}

TurnDevicePrompt* TurnDevicePrompt::Find(Engine& engine) {
    Element* root = engine.World().Find("TurnDevicePrompt");
    return root ? root->GetComponent<TurnDevicePrompt>() : nullptr;
}

bool TurnDevicePrompt::Needed(const Device& device, float smallestControl, Vec2 reference) {
    const int w = device.WindowWidth(), h = device.WindowHeight();
    // Unknown sizes count as not needed, which also keeps the division below from a zero density.
    if (!device.TouchScreen() || w <= h || smallestControl <= 0 || device.PixelsPerMm() <= 0) return false;
    const GameArea area = GameArea::Fit(w, h);
    const float scale = Canvas::ScaleFor(reference, area.width, area.height);
    // Units to pixels to millimetres: 100 units at scale 0.5 are 50 pixels, and at 10 pixels per
    // mm that is 5 mm.
    return smallestControl * scale / device.PixelsPerMm() < minControlMm;
}

void TurnDevicePrompt::SetSmallestControl(float units, Vec2 reference) {
    smallestControl = units;
    referenceSize = reference;
    if (auto* canvas = Owner().GetComponent<Canvas>()) canvas->SetReferenceResolution(reference);
}

void TurnDevicePrompt::SetPicture(TexturePtr texture) { picture->SetTexture(std::move(texture)); }

bool TurnDevicePrompt::Showing() const { return panel->ActiveSelf(); }

void TurnDevicePrompt::Show(bool on) {
    // Without this return a second Show(true) would save the stopped clock's 0 as timeScaleBefore,
    // and hiding the prompt would leave the game frozen.
    if (on == Showing()) return;
    FrameClock& clock = Engine::Get().Clock();
    if (on) {
        timeScaleBefore = clock.timeScale;
        clock.timeScale = 0;
    } else {
        clock.timeScale = timeScaleBefore;
    }
    panel->SetActive(on);
    // The cover takes the taps; fingers beside the game would still pinch what lies under it.
    if (auto* gestures = Engine::Get().FindService<GestureManager>()) gestures->SetHeld(on);
}

void TurnDevicePrompt::Update() {
    const auto* device = Engine::Get().FindService<Device>();
    // With no Device service this hides the prompt and gives the clock its earlier scale back.
    Show(device && Needed(*device, smallestControl, referenceSize));
}

}  // namespace engine
