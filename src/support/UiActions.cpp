#include "support/UiActions.h"

#include "platform/services/Device.h"
#include "platform/scene/Engine.h"
#include "platform/services/UrlOpener.h"
#include "support/AudioManager.h"

namespace kivo {

void PlayButtonSound() {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(AudioManager::kSoundButtonClickKey);
}

void PlayGameSound(const char* clipName) {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(clipName);
}

void PlaySlurp() {
    static constexpr const char* slurps[] = {AudioManager::kSoundSlurp0Key, AudioManager::kSoundSlurp1Key,
                                             AudioManager::kSoundSlurp2Key};
    PlayGameSound(slurps[engine::Engine::Get().Rng().Range(0, 3)]);
}

void OpenStoreLink(const char* iosUrl, const char* androidUrl) {
    auto& eng = engine::Engine::Get();
    auto* device = eng.FindService<engine::Device>();
    const bool ios = device && device->IsIOS();
    if (auto* url = eng.FindService<engine::UrlOpener>()) url->Open(ios ? iosUrl : androidUrl);
}

}  // namespace kivo
