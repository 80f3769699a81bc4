/*
 * Counts heap allocations in the main menu's engine step and in its drawing, and times the
 * drawing. Thirty unmeasured frames come first, because first-time uploads and growing buffers
 * would otherwise hide the steady state. The quad count comes from one draw list collected after
 * them.
 */
#include "MenuFrameBench.h"

#include <algorithm>

#include "AllocationCounter.h"
#include "BenchGame.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlRenderer.h"

using namespace engine;

MenuFrameFigures RunMenuFrameBench(int frames) {
    MenuFrameFigures figures;
    BenchGame game("tablet");
    Engine& engine = game.Eng();
    const DeviceProfile& profile = game.profile;
    engine.LoadSceneNow("MainMenu");
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::Offscreen(profile.screenWidth, profile.screenHeight);
    if (!renderer) return figures;
    // Settle: pictures uploaded, texts rendered, storage grown to the scene's size.
    for (int i = 0; i < 30; ++i) {
        engine.RunFrame(1.0f / 60);
        renderer->Render(engine);
    }
    DrawList list;
    Renderer::CollectDrawList(engine.World(), renderer->TargetWidth(), renderer->TargetHeight(), list);
    figures.quads = static_cast<int>(list.items.size());
    for (int i = 0; i < frames; ++i) {
        const uint64_t before = AllocationCounter::Count();
        engine.RunFrame(1.0f / 60);
        // Ends the engine's count and starts the drawing's, so each allocation belongs to one of
        // the two.
        const uint64_t between = AllocationCounter::Count();
        const double start = BenchStats::Now();
        renderer->Render(engine);
        // Read before the sample is stored, because the sample vector may allocate when it grows
        // and that would be charged to the drawing.
        const uint64_t after = AllocationCounter::Count();
        figures.render.Add(BenchStats::Now() - start);
        figures.frameAllocations = std::max(figures.frameAllocations, between - before);
        if (between != before) ++figures.framesAllocating;
        figures.renderAllocations = std::max(figures.renderAllocations, after - between);
    }
    return figures;
}
