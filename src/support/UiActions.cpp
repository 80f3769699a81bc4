/*
 * Small actions shared by the controls: sounds go through the audio manager and are dropped when
 * there is none, while links go through the parental gate before the URL opener sees them.
 */
#include "support/UiActions.h"

#include "platform/services/Device.h"
#include "platform/scene/Engine.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Graphic.h"
#include "support/AudioManager.h"
#include "support/ParentalGateController.h"

#include <string>

namespace kivo {

void PlayButtonSound() {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(AudioManager::kSoundButtonClickKey);
}

void PlayGameSound(const char* clipName) {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(clipName);
}

void CameraFlash(engine::Graphic* flash, float seconds) {
    if (!flash) return;
    const engine::Color c = flash->GetColor();
    // Red, green and blue stay as the graphic has them; only the alpha is driven, from 0.85 to 0.
    flash->SetColor({c.r, c.g, c.b, 0.85f});
    flash->SetEnabled(true);
    engine::Engine::Get().Tweens().ColorTo(*flash, {c.r, c.g, c.b, 0}, seconds)->OnComplete([flash] {
        flash->SetEnabled(false);
    });
}

void PlaySlurp() {
    static constexpr const char* slurps[] = {AudioManager::kSoundSlurp0Key, AudioManager::kSoundSlurp1Key,
                                             AudioManager::kSoundSlurp2Key};
    // The index must stay within 0 to 2, so the bound changes with the length of slurps.
    PlayGameSound(slurps[engine::Engine::Get().Rng().Range(0, 3)]);
}

void OpenOutsideLink(const char* url) {
    // The address is copied into the callback, which therefore does not depend on the caller's
    // pointer when it runs.
    ParentalGateController::Guard([link = std::string(url)] {
        if (auto* opener = engine::Engine::Get().FindService<engine::UrlOpener>()) opener->Open(link);
    });
}

void OpenStoreLink(const char* iosUrl, const char* androidUrl) {
    auto* device = engine::Engine::Get().FindService<engine::Device>();
    OpenOutsideLink(device && device->IsIOS() ? iosUrl : androidUrl);
}

}  // namespace kivo
