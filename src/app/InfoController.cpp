#include "app/InfoController.h"

#include "BuildSettings.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/UrlOpener.h"
#include "support/AudioManager.h"

namespace kivo {

const char* InfoController::devStoreUrlIOS() { return settings::devStoreUrlIOS; }
const char* InfoController::devStoreUrlAndroid() { return settings::devStoreUrlAndroid; }

void InfoController::CloseClick() {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(AudioManager::kSoundButtonClickKey);
    Close();
}

void InfoController::IconDown() {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(AudioManager::kSoundButtonClickKey);
}

void InfoController::IconClick() {
    auto& eng = engine::Engine::Get();
    auto* device = eng.FindService<engine::Device>();
    const bool ios = device && device->IsIOS();
    if (auto* url = eng.FindService<engine::UrlOpener>()) url->Open(ios ? devStoreUrlIOS() : devStoreUrlAndroid());
}

}  // namespace kivo
