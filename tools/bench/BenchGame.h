/*
 * Sets up one complete game for a benchmark: the engine is built from a fixed config, then gets
 * headless services for the named profile, the two input systems and finally the game's own setup.
 */
#pragma once
#include "GameSetup.h"
#include "platform/desktop/Services.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GestureManager.h"
#include "platform/scene/Engine.h"
#include "platform/services/Device.h"

// The whole game on headless services, as the screenshot mode runs it, with a fixed seed.
class BenchGame {
public:
    explicit BenchGame(const char* profileName) : profile(engine::Device::Profile(profileName)), eng(Config()) {
        engine::InstallHeadlessServices(eng, profile);
        engine::EventSystem::Install(eng);
        engine::GestureManager::Install(eng);
        kivo::SetupGame(eng);
    }
    engine::Engine& Eng() { return eng; }
    // Declared before eng and so initialised first; callers can read the screen size from it.
    const engine::DeviceProfile profile;

private:
    static engine::EngineConfig Config() {
        engine::EngineConfig config;
        config.assetsRoot = KIVO_SOURCE_ASSETS;
        config.seed = 1;
        return config;
    }
    engine::Engine eng;
};
