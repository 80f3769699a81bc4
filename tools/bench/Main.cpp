// kivo_bench: what a frame costs. Plain lines, one figure each.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "CleaningFrameBench.h"
#include "DecorateBench.h"
#include "FrameLoopBench.h"
#include "MenuFrameBench.h"
#include "RenderBench.h"
#include "ValueTextBench.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

void Print(const char* where, const RenderFigures& f) {
    std::printf("render %s (%s, %d x %d, %zu frames): ours %.2f ms, raw SDL_RenderGeometry %.2f ms per quad call "
                "(ratio %.2f), %.2f ms batched like ours (ratio %.2f)\n",
                where, f.backend.c_str(), f.width, f.height, f.ours.Count(), f.ours.Median(), f.rawPerQuad.Median(),
                f.ours.Median() / f.rawPerQuad.Median(), f.rawBatched.Median(), f.ours.Median() / f.rawBatched.Median());
    std::printf("render %s: texture bytes uploaded on the first frame %llu, on a frame where nothing changed %llu\n",
                where, static_cast<unsigned long long>(f.firstFrameBytes),
                static_cast<unsigned long long>(f.idleFrameBytesMax));
}

bool DisplayAvailable() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

}  // namespace

int main() {
    const FrameLoopFigures loop = RunFrameLoopBench(300);
    std::printf("frame loop: %d elements, %zu running tweens, %zu frames: median %.3f ms, 95th percentile %.3f ms "
                "(no drawing)\n",
                loop.elements, loop.tweens, loop.frame.Count(), loop.frame.Median(), loop.frame.Percentile(0.95));
    std::printf("draw list of that tree (the renderer's walk, no SDL): median %.3f ms\n", loop.drawList.Median());

    const MenuFrameFigures menu = RunMenuFrameBench(60);
    std::printf("main menu, unchanged frame (%d quads, offscreen tablet): heap allocations %llu in the engine's "
                "frame (in %d frames of them), %llu in drawing it (the most of %zu frames); drawing median %.2f ms\n",
                menu.quads, static_cast<unsigned long long>(menu.frameAllocations), menu.framesAllocating,
                static_cast<unsigned long long>(menu.renderAllocations), menu.render.Count(), menu.render.Median());
    const CleaningFrameFigures cleaning = RunCleaningFrameBench(600);
    std::printf("cleaning, spraying with %d splashes (engine frame, no drawing, %zu frames): median %.1f us, 95th "
                "percentile %.1f us (%.2f %% of 8.3 ms); heap allocations: %llu in the worst frame, %d frames "
                "allocating\n",
                cleaning.splashes, cleaning.frame.Count(), cleaning.frame.Median() * 1000,
                cleaning.frame.Percentile(0.95) * 1000, cleaning.frame.Percentile(0.95) / 8.3 * 100,
                static_cast<unsigned long long>(cleaning.allocations), cleaning.framesAllocating);
    const ValueTextFigures values = RunValueTextBench(200);
    std::printf("value texts: a 20-layer filling text (%zu bytes): write median %.1f us, read median %.1f us\n",
                values.textBytes, values.write.Median() * 1000, values.read.Median() * 1000);

    const DecorateFigures decorate = RunDecorateBench(300, 20);
    std::printf("decorate, %d stickers while a pinch and twist run (tablet, no drawing): frame median %.3f ms, "
                "95th percentile %.3f ms (%.1f %% of an 8.3 ms frame)%s\n",
                decorate.stickers, decorate.pinchFrame.Median(), decorate.pinchFrame.Percentile(0.95),
                100 * decorate.pinchFrame.Median() / 8.333,
                decorate.newestTurned ? "" : "; the gestures did not reach the newest sticker");
    std::printf("decorate, entering the scene with its three lists, warm (load and first frame, %zu times): median "
                "%.2f ms, worst %.2f ms\n",
                decorate.enter.Count(), decorate.enter.Median(), decorate.enter.Percentile(1.0));

    if (auto offscreen = engine::SdlRenderer::Offscreen(1080, 1920)) {
        Print("offscreen", RunRenderBench(*offscreen, 15));
    } else {
        std::printf("render offscreen: cannot make the target: %s\n", SDL_GetError());
    }

    if (!DisplayAvailable()) {
        std::printf("render window: no display\n");
        return 0;
    }
    SDL_Window* window = SDL_CreateWindow("kivo_bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1080, 1920, 0);
    if (!window) {
        std::printf("render window: cannot open a window: %s\n", SDL_GetError());
    } else {
        if (auto windowed = engine::SdlRenderer::ForWindow(window, false)) Print("window", RunRenderBench(*windowed, 200));
        else std::printf("render window: no renderer: %s\n", SDL_GetError());
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return 0;
}
