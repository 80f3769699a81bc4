#pragma once
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "GameSetup.h"
#include "TempDir.h"
#include "app/DrinkGallery.h"
#include "app/GlobalObject.h"
#include "app/SceneController.h"
#include "drink/KivoRoot.h"
#include "platform/services/Device.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GestureManager.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/input/InputDriver.h"
#include "platform/services/RecordingAnalytics.h"
#include "platform/services/GameDialogs.h"
#include "platform/services/RecordingDialogs.h"
#include "platform/services/RecordingNotifications.h"
#include "platform/services/RecordingUrlOpener.h"
#include "platform/desktop/Services.h"
#include "support/MessageDialogController.h"
#include "support/ParentalGateController.h"
#include "support/PopupController.h"

// Boots the game headless as one run of the application: recording services, the game's scenes
// and templates, a fixed frame time, a seeded random source, a fixed wall clock and a data folder
// of its own (or a shared one, to play two runs on one device).
class GameHarness {
public:
    struct Options {
        std::string profile = "tablet";
        std::string dataFolder;  // empty: a fresh temporary one
        double wallClock = 1'800'000'000;
        uint32_t seed = 1234;
        int memoryMB = 0;  // 0: the profile's
        std::string assetsRoot{};  // empty: the game's own assets
        bool verbose = false;
        // The dialogs as a window shows them, the game's own popups, instead of recording them.
        bool gameDialogs = false;
    };

    GameHarness() : GameHarness(Options{}) {}
    explicit GameHarness(Options options)
        : dataFolder(options.dataFolder.empty() ? temp.Str() : options.dataFolder),
          eng(Config(options, dataFolder)),
          input(eng, {}, 1.0f / 60) {
        kivo::SceneController::ResetRunState();
        kivo::KivoRoot::ResetDrinkMemory();
        kivo::DrinkGallery::ResetRunState();
        kivo::PopupController::popupShown = false;
        // The game as specified; a test of the grown-ups' question turns it on itself.
        kivo::ParentalGateController::isEnabled = false;
        *wallClock = options.wallClock;
        kivo::GlobalObject::clock = [clock = wallClock] { return *clock; };
        // The steady clock keeps pace with the wall clock unless a test sets it apart.
        kivo::GlobalObject::steadyClock = [wall = wallClock, steady = steadyClock] {
            return std::isnan(*steady) ? *wall : *steady;
        };
        engine::DeviceProfile profile = engine::Device::Profile(options.profile);
        if (options.memoryMB > 0) profile.systemMemoryMB = options.memoryMB;
        engine::InstallHeadlessServices(eng, profile);
        engine::EventSystem::Install(eng);
        engine::GestureManager::Install(eng);
        kivo::SetupGame(eng);
        if (options.gameDialogs) {
            auto dialogs = std::make_shared<engine::GameDialogs>();
            dialogs->SetPresenter(kivo::MessageDialogController::Present);
            eng.SetService<engine::Dialogs>(dialogs);
        }
    }

    engine::Engine& Eng() { return eng; }
    engine::InputDriver& Input() { return input; }
    void Load(const std::string& scene) { eng.LoadSceneNow(scene); }
    void Step(int frames = 1) { input.Step(frames); }
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
    void Tap(const std::string& path) { input.Tap(path); }
    // Waits until the scene's controls that lead elsewhere answer a tap anywhere.
    void Settle() { StepSeconds(static_cast<float>(engine::EventSystem::sameSpotSettleSeconds) + 0.05f); }
    void Back() { input.Back(); }
    const std::string& Scene() { return eng.Scenes().ActiveSceneName(); }
    engine::Element* Find(const std::string& path) { return eng.World().Find(path); }

    engine::RecordingAnalytics& Analytics() { return Service<engine::RecordingAnalytics, engine::Analytics>(); }
    engine::RecordingNotifications& Notifications() {
        return Service<engine::RecordingNotifications, engine::Notifications>();
    }
    engine::RecordingDialogs& Dialogs() { return Service<engine::RecordingDialogs, engine::Dialogs>(); }
    engine::RecordingUrlOpener& Urls() { return Service<engine::RecordingUrlOpener, engine::UrlOpener>(); }
    engine::HeadlessAudio& Audio() { return Service<engine::HeadlessAudio, engine::AudioSystem>(); }
    engine::Device& Device() { return eng.GetService<engine::Device>(); }

    // Seconds since 1970 that the game reads as now.
    std::shared_ptr<double> wallClock = std::make_shared<double>(0);
    std::shared_ptr<double> steadyClock = std::make_shared<double>(std::numeric_limits<double>::quiet_NaN());

private:
    static engine::EngineConfig Config(const Options& options, const std::string& folder) {
        engine::EngineConfig config;
        config.assetsRoot = options.assetsRoot.empty() ? KIVO_SOURCE_ASSETS : options.assetsRoot;
        config.verbose = options.verbose;
        config.dataFolder = folder;
        config.seed = options.seed;
        return config;
    }
    template <class Recording, class Interface>
    Recording& Service() {
        return dynamic_cast<Recording&>(eng.GetService<Interface>());
    }

    TempDir temp;
    std::string dataFolder;
    engine::Engine eng;
    engine::InputDriver input;
};
