#include "app/MainMenuController.h"

#include "BuildSettings.h"
#include "app/DrinkGallery.h"
#include "platform/input/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Toggle.h"
#include "support/AudioManager.h"
#include "support/UiActions.h"

namespace kivo {

void MainMenuController::Awake() {
    SceneController::Awake();
    PlaceLogo();
}

void MainMenuController::PlaceLogo() {
    if (!logoTrans) return;
    const float a = engine::Camera::Main().Aspect();
    placedForAspect = a;
    const engine::Vec3 p = logoTrans->LocalPosition();
    logoTrans->SetLocalPosition({p.x, 0.75f / a * 375, p.z});
}

void MainMenuController::Update() {
    // A phone's screen keeps its shape; a desktop window may change it: the logo follows, so that
    // a resized window shows what one opened at that size does.
    if (engine::Camera::Main().Aspect() != placedForAspect) PlaceLogo();
}

void MainMenuController::Start() {
    // Whatever comes next is a drink of its own in the gallery.
    DrinkGallery::NewRoad();
    // The switches show the stored volumes; setting them without notifying stores nothing.
    if (auto* audio = AudioManager::instance()) {
        if (musicToggle) musicToggle->SetIsOnWithoutNotify(audio->musicVolume() > 0);
        if (soundToggle) soundToggle->SetIsOnWithoutNotify(audio->soundVolume() > 0);
    }
}

void MainMenuController::PlayClick() {
    PlayButtonSound();
    SwitchScene("CupLidSelect");
}

void MainMenuController::GalleryClick() {
    PlayButtonSound();
    SwitchScene("Gallery");
}

void MainMenuController::MoreGamesClick() {
    PlayButtonSound();
    OpenPopup(moreGamesPopupPrefab);
}

void MainMenuController::InfoClick() {
    PlayButtonSound();
    OpenPopup(infoPopupPrefab);
}

void MainMenuController::OpenPopup(const engine::ObjectTemplate& popupPrefab) {
    if (!mainCanvas) return;
    engine::Element* popup = engine::Engine::Get().Instantiate(popupPrefab, &mainCanvas->Owner(), false);
    if (popup) popup->SetLocalPosition({0, 0, 0});
}

void MainMenuController::PrivacyPolicyDown() { PlayButtonSound(); }

void MainMenuController::PrivacyPolicyClick() {
    OpenOutsideLink(settings::privacyPolicyUrl);
}

void MainMenuController::OnMusicToggleChanged(bool isOn) {
    PlayButtonSound();
    if (auto* audio = AudioManager::instance())
        audio->SetMusicVolume(isOn ? AudioManager::defaultMusicVolume : 0.0f);
}

void MainMenuController::OnSoundToggleChanged(bool isOn) {
    if (auto* audio = AudioManager::instance()) {
        audio->SetSoundVolume(isOn ? AudioManager::defaultSoundVolume : 0.0f);
        audio->PlaySound(AudioManager::kSoundButtonClickKey);  // heard only when sounds came on
    }
}

}  // namespace kivo
