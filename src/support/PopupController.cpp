#include "support/PopupController.h"

#include "platform/services/Device.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/input/Input.h"
#include "support/PopupLayer.h"
#include "support/UiActions.h"

namespace kivo {

void PopupController::Awake() {
    rootTrans->SetLocalScale({0, 0, 0});
    const engine::Color c = fadeImage->GetColor();
    origFadeAlpha = c.a;
    fadeImage->SetColor(c.WithAlpha(0));
    StartRoutine(ShowRoutine());
}

void PopupController::OnEnable() { popupShown = true; }

void PopupController::OnDisable() { popupShown = false; }

void PopupController::Update() {
    auto& eng = engine::Engine::Get();
    auto* device = eng.FindService<engine::Device>();
    auto* input = eng.FindService<engine::Input>();
    if (device && input && device->IsAndroid() && input->BackKeyDown()) Close();
}

void PopupController::Close() {
    PlayButtonSound();
    // A closing popup no longer stands between the finger and the scene: a quick tap right
    // after the close button (or the back key) reaches the menu.
    for (engine::Graphic* g : Owner().GetComponentsInChildren<engine::Graphic>(true)) g->SetReceivesTouches(false);
    StartRoutine(HideRoutine());
}

engine::Routine PopupController::ShowRoutine() {
    while (isAnimatingValue) co_await engine::WaitFrame{};
    isAnimatingValue = true;
    auto& tweens = engine::Engine::Get().Tweens();
    const engine::TweenOptions unscaled{.unscaled = true};
    tweens.LocalScale(*rootTrans, {1, 1, 1}, animDuration, unscaled);
    const engine::Color c = fadeImage->GetColor();
    auto fade = tweens.ColorTo(*fadeImage, c.WithAlpha(origFadeAlpha), animDuration, unscaled);
    co_await engine::WaitTween{fade};
    isAnimatingValue = false;
}

engine::Routine PopupController::HideRoutine() {
    while (isAnimatingValue) co_await engine::WaitFrame{};
    isAnimatingValue = true;
    auto& eng = engine::Engine::Get();
    const engine::TweenOptions unscaled{.unscaled = true};
    eng.Tweens().LocalScale(*rootTrans, {0, 0, 0}, animDuration, unscaled);
    const engine::Color c = fadeImage->GetColor();
    auto fade = eng.Tweens().ColorTo(*fadeImage, c.WithAlpha(0), animDuration, unscaled);
    co_await engine::WaitTween{fade};
    isAnimatingValue = false;
    // Removal is deferred to the end of the frame; deactivating first runs the disable step now,
    // so a chained popup's enable step comes after it and the flag stays set while it is open.
    Owner().SetActive(false);
    eng.Destroy(&Owner());
    if (chainPopupOnClose) {
        if (engine::Element* layer = PopupLayer::Current()) {
            engine::Element* next = eng.Instantiate(chainPopupOnClose, layer, false);
            if (next) next->SetLocalPosition({0, 0, 0});
        }
    }
}

}  // namespace kivo
