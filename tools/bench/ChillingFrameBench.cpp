/*
 * Times the engine's step while a held straw drains a finished drink. The drink is described in
 * KivoRoot's static fields, which are filled in before the scene is loaded. An input driver starts
 * the round, then the loop presses the straw when needed and times one step per pass. The static
 * fields are reset at the end so that this drink does not leak into a later benchmark.
 */
#include "ChillingFrameBench.h"

#include "BenchGame.h"

#include "GameSetup.h"
#include "drink/KivoRoot.h"
#include "minigames/ChillingMinigameController.h"
#include "platform/desktop/Services.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GestureManager.h"
#include "platform/input/InputDriver.h"
#include "platform/scene/Engine.h"
#include "platform/services/Device.h"
#include "platform/ui/TextureImage.h"

using namespace engine;


ChillingFrameFigures RunChillingFrameBench(int frames) {
    ChillingFrameFigures figures;
    // A whole drink: cup, lid, straw, logo, a full filling and a few stickers.
    kivo::KivoRoot::ResetDrinkMemory();
    kivo::KivoRoot::lastCupName = "CherryCup";
    kivo::KivoRoot::lastLidName = "CherryLid";
    kivo::KivoRoot::lastStrawName = "StrawCherry";
    kivo::KivoRoot::lastLogoName = "LogoStar";
    std::string filling = "[";
    // The comma goes before each layer but the first, which keeps the array valid JSON.
    for (int i = 0; i < 20; ++i) filling += std::string(i ? "," : "") + "\"[0.9,0.3,0.4,1]\"";
    kivo::KivoRoot::lastFillingJson = filling + "]";
    kivo::KivoRoot::lastDecalNameJson = "[\"NewDecalCat\",\"NewDecalPenguin\",\"NewDecalSnowman\"]";
    kivo::KivoRoot::lastDecalPosJson = "[\"[-60,-80,0]\",\"[70,40,0]\",\"[0,-180,0]\"]";
    kivo::KivoRoot::lastDecalRotJson = "[\"[0,0,10]\",\"[0,0,-15]\",\"[0,0,0]\"]";
    kivo::KivoRoot::lastDecalScaleJson = "[\"[1,1,1]\",\"[1,1,1]\",\"[1,1,1]\"]";

    BenchGame bench("phone");
    Engine& engine = bench.Eng();
    engine.LoadSceneNow("ChillingMinigame");
    const float dt = 1.0f / 60;
    InputDriver driver(engine, {}, dt);
    driver.Step(10);
    driver.Tap("Canvas/SafeArea/BottomBar/StartButton");
    auto* game = engine.World().Find("ChillingMinigame")->GetComponent<kivo::ChillingMinigameController>();
    kivo::KivoRoot& drink = *game->kivoRoot();
    // The frame count is an upper limit: the loop also ends when the round does, so there may be
    // fewer samples than asked for.
    for (int i = 0; i < frames && game->isPlaying; ++i) {
        // The player presses again once a cup has gone or a freeze has thawed.
        if (!drink.isDrinking && !game->isResetting && drink.strawImage->ReceivesTouches()) {
            // A finger still down is lifted first, so that the press below is a new one. The clock
            // starts after both calls, which keeps the driver's own work out of the sample.
            if (driver.IsPressed()) driver.Release();
            driver.Press("Canvas/KivoParent/KivoRoot/Straw");
        }
        const double start = BenchStats::Now();
        engine.RunFrame(dt);
        figures.update.Add(BenchStats::Now() - start);
    }
    figures.cups = game->currentCount;
    kivo::KivoRoot::ResetDrinkMemory();
    return figures;
}
