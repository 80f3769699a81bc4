/*
 * Times the main menu and the opening of two of its popups, frame by frame, in an engine set up to
 * match the renderer's area. Every timed frame after the first goes through one step function,
 * which runs the engine, draws, and keeps the split of the slowest frame seen. The input driver is
 * given that same function, so the frames that a tap sets off are measured too. The worst time is
 * set back before each popup and read a second after its tap.
 */
#include "PopupBench.h"

#include <algorithm>

#include "GameSetup.h"
#include "platform/desktop/Services.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GestureManager.h"
#include "platform/input/InputDriver.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/services/Device.h"
#include "platform/ui/Canvas.h"

using namespace engine;

PopupFigures RunPopupBench(SdlRenderer& renderer) {
    PopupFigures figures;
    EngineConfig config;
    config.assetsRoot = KIVO_SOURCE_ASSETS;
    config.seed = 1;
    Engine engine(config);
    renderer.SetFitsGameArea(true);
    const GameArea area = renderer.Area();
    // The scale comes from the area, so the area is read after the fit is set, and the scale is in
    // place before the game loads its pictures.
    engine.Res().SetPixelScale(Canvas::ScaleFor(Canvas::defaultReferenceResolution, area.width, area.height));
    InstallHeadlessServices(engine, Device::Profile("tablet"));
    if (Device* device = engine.FindService<Device>()) device->SetScreenSize(area.width, area.height);
    EventSystem::Install(engine);
    GestureManager::Install(engine);
    kivo::SetupGame(engine);

    double worst = 0, worstUpdate = 0, worstDraw = 0;
    uint64_t worstBytes = 0;
    double uploadFrame = 0;  // the slowest frame that sent pictures
    auto step = [&](float dt) {
        const double start = BenchStats::Now();
        engine.RunFrame(dt);
        // Ends the engine's step and begins the drawing, so the two parts add up to the whole
        // frame.
        const double drawn = BenchStats::Now();
        renderer.Render(engine);
        const double end = BenchStats::Now();
        if (end - start > worst) {
            worst = end - start;
            worstUpdate = drawn - start;
            worstDraw = end - drawn;
            worstBytes = renderer.UploadedBytesLastFrame();
        }
        if (renderer.UploadedBytesLastFrame() > 0) uploadFrame = std::max(uploadFrame, end - start);
    };
    // Covers building the scene and drawing it once; the engine's own set-up is already done.
    const double start = BenchStats::Now();
    engine.LoadSceneNow("MainMenu");
    renderer.Render(engine);
    figures.firstMenuFrameMs = BenchStats::Now() - start;
    for (int i = 0; i < 60; ++i) {
        const double t = BenchStats::Now();
        step(1.0f / 60);
        figures.steadyMenu.Add(BenchStats::Now() - t);
    }
    InputDriver driver(engine, step, 1.0f / 60);
    // Clearing the time alone is enough: the next frame takes longer than 0 and overwrites the
    // step, draw and byte figures with its own.
    worst = 0;
    driver.Tap("Canvas/SafeArea/BottomBar/InfoButton");
    driver.Step(60);
    figures.infoWorstMs = worst;
    figures.infoWorstUpdateMs = worstUpdate;
    figures.infoWorstBytes = worstBytes;
    figures.infoUploadFrameMs = uploadFrame;
    uploadFrame = 0;
    driver.Back();
    driver.Step(60);
    // Set back only now, so that the frames closing the first popup do not count as the second
    // one's worst.
    worst = 0;
    driver.Tap("Canvas/SafeArea/BottomBar/MoreGamesButton");
    driver.Step(60);
    figures.moreGamesWorstMs = worst;
    figures.moreGamesWorstUpdateMs = worstUpdate;
    figures.moreGamesWorstBytes = worstBytes;
    figures.moreGamesUploadFrameMs = uploadFrame;
    return figures;
}
