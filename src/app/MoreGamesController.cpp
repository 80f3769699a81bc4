#include "app/MoreGamesController.h"

#include "BuildSettings.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/UrlOpener.h"
#include "support/AudioManager.h"

namespace kivo {

const char* MoreGamesController::moreGamesUrlIOS() { return settings::moreGamesUrlIOS; }
const char* MoreGamesController::moreGamesUrlAndroid() { return settings::moreGamesUrlAndroid; }

void MoreGamesController::CloseClick() {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(AudioManager::kSoundButtonClickKey);
    Close();
}

void MoreGamesController::BackgroundDown() {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(AudioManager::kSoundButtonClickKey);
}

void MoreGamesController::BackgroundClick() {
    auto& eng = engine::Engine::Get();
    auto* device = eng.FindService<engine::Device>();
    const bool ios = device && device->IsIOS();
    if (auto* url = eng.FindService<engine::UrlOpener>()) url->Open(ios ? moreGamesUrlIOS() : moreGamesUrlAndroid());
}

}  // namespace kivo
