// kivo_bench: what a frame costs. Plain lines, one figure each.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../common/ToolArguments.h"
#include "ChillingFrameBench.h"
#include "CleaningFrameBench.h"
#include "DecorateBench.h"
#include "FlavorStationBench.h"
#include "FrameLoopBench.h"
#include "PaintBench.h"
#include "MenuFrameBench.h"
#include "PopupBench.h"
#include "RenderBench.h"
#include "ValueTextBench.h"
#include "platform/sdl/SdlRenderer.h"

namespace {

// Both ratios divide our median by a raw one, so above 1 means ours is slower: 3 ms against 2 ms
// prints 1.50. The two raw figures differ in how they submit quads, and the batched one is the
// closer comparison.
void Print(const char* where, const RenderFigures& f) {
    std::printf("render %s (%s, %d x %d, %zu frames): ours %.2f ms, raw SDL_RenderGeometry %.2f ms per quad call "
                "(ratio %.2f), %.2f ms batched like ours (ratio %.2f)\n",
                where, f.backend.c_str(), f.width, f.height, f.ours.Count(), f.ours.Median(), f.rawPerQuad.Median(),
                f.ours.Median() / f.rawPerQuad.Median(), f.rawBatched.Median(), f.ours.Median() / f.rawBatched.Median());
    std::printf("render %s: texture bytes uploaded on the first frame %llu, on a frame where nothing changed %llu\n",
                where, static_cast<unsigned long long>(f.firstFrameBytes),
                static_cast<unsigned long long>(f.idleFrameBytesMax));
}

// Tells whether a window could really be seen. With neither variable set it answers no before SDL
// is touched; otherwise it starts SDL's video part and leaves it running on success, because main
// goes on to open a window with it.
bool DisplayAvailable() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    // SDL can start with its dummy or offscreen driver, for instance when the environment asks for
    // one, so a successful start alone does not prove that there is a screen.
    return driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

}  // namespace

// Runs the benchmarks one after another and prints the figures of each before starting the next.
// Those that need a window come last, so a machine without a display still gets all the others. A
// renderer that cannot be made costs only its own figures and does not change the exit code.
int main(int argc, char** argv) {
    ToolArguments args("kivo_bench",
                       "usage: kivo_bench\n"
                       "Prints what a frame costs in each scene, the heap allocations of an unchanged main-menu\n"
                       "frame and, with a display, the worst frame when each popup first opens. Takes no options.\n",
                       argc, argv);
    if (args.Next()) args.RefuseCurrent();
    const FrameLoopFigures loop = RunFrameLoopBench(300);
    // With 300 samples the 95th percentile is the one at index 284 (0.95 * 299 + 0.5, cut), so
    // fifteen frames were at least as slow as the printed figure.
    std::printf("frame loop: %d elements, %zu running tweens, %zu frames: median %.3f ms, 95th percentile %.3f ms "
                "(no drawing)\n",
                loop.elements, loop.tweens, loop.frame.Count(), loop.frame.Median(), loop.frame.Percentile(0.95));
    std::printf("draw list of that tree (the renderer's walk, no SDL): median %.3f ms\n", loop.drawList.Median());

    const MenuFrameFigures menu = RunMenuFrameBench(60);
    // The casts are needed because %llu expects unsigned long long, while uint64_t is unsigned
    // long on some platforms.
    std::printf("main menu, unchanged frame (%d quads, offscreen tablet): heap allocations %llu in the engine's "
                "frame (in %d frames of them), %llu in drawing it (the most of %zu frames); drawing median %.2f ms\n",
                menu.quads, static_cast<unsigned long long>(menu.frameAllocations), menu.framesAllocating,
                static_cast<unsigned long long>(menu.renderAllocations), menu.render.Count(), menu.render.Median());
    // At 60 steps a second 1,500 frames are at most 25 seconds of play. The round can end sooner,
    // which is why the line prints the number of samples and not this argument.
    const ChillingFrameFigures chilling = RunChillingFrameBench(1500);
    std::printf("chilling game while drinking (phone, whole drink, %d cups in %zu frames): update median %.3f ms, "
                "95th percentile %.3f ms, most %.3f ms (%.1f %% of an 8.3 ms frame at the median)\n",
                chilling.cups, chilling.update.Count(), chilling.update.Median(), chilling.update.Percentile(0.95),
                chilling.update.Percentile(1.0), 100.0 * chilling.update.Median() / 8.3);
    const CleaningFrameFigures cleaning = RunCleaningFrameBench(600);
    // Samples are in milliseconds, so times 1000 gives microseconds: 0.05 prints as 50.0. The "NOT
    // spraying" wording warns that the water was off in some measured frame, and the figures then
    // do not describe the intended load.
    std::printf("cleaning, %s with %d splashes (engine frame, no drawing, %zu frames): median %.1f us, 95th "
                "percentile %.1f us (%.2f %% of 8.3 ms); heap allocations: %llu in the worst frame, %d frames "
                "allocating\n",
                cleaning.spraying ? "spraying" : "NOT spraying", cleaning.splashes, cleaning.frame.Count(),
                cleaning.frame.Median() * 1000,
                cleaning.frame.Percentile(0.95) * 1000, cleaning.frame.Percentile(0.95) / 8.3 * 100,
                static_cast<unsigned long long>(cleaning.allocations), cleaning.framesAllocating);
    const ValueTextFigures values = RunValueTextBench(200);
    std::printf("value texts: a 20-layer filling text (%zu bytes): write median %.1f us, read median %.1f us\n",
                values.textBytes, values.write.Median() * 1000, values.read.Median() * 1000);

    // When this target cannot be made, the paint and scene entry lines are left out without a
    // message and the run goes on. The renderer lives only as long as this block.
    if (auto tablet = engine::SdlRenderer::Offscreen(1536, 2048)) {
        const PaintFigures paint = RunPaintBench(*tablet, 40);
        std::printf("paint: one %d x %d stamp on the 320 x 587 cup with its upload: median %.2f us; the same block "
                    "copied row by row: %.2f us (ratio %.2f)\n",
                    paint.brushSize, paint.brushSize, paint.dab.Median() * 1000, paint.blockCopy.Median() * 1000,
                    paint.dab.Median() / paint.blockCopy.Median());
        // The stamp figure above includes the upload and this one does not: 5 us there and 2 us
        // here would leave about 3 us for the upload.
        std::printf("paint: of which writing the stamp %.2f us\n", paint.dabOnly.Median() * 1000);
        std::printf("paint: on a 640 x 1174 texture: stamp %.2f us, block copy %.2f us (ratio %.2f)\n",
                    paint.dabLarge.Median() * 1000, paint.copyLarge.Median() * 1000,
                    paint.dabLarge.Median() / paint.copyLarge.Median());
        // Here only the median of the uploaded bytes is printed, so a single frame that sends far
        // more than the rest does not show.
        std::printf("paint: a brush drag across the cup (72-pixel brush, 60 frames): frame median %.3f ms, worst %.3f ms "
                    "without drawing; drawing it offscreen at 1536 x 2048 median %.2f ms; texture bytes uploaded "
                    "in a frame: median %.0f\n",
                    paint.dragFrame.Median(), paint.dragFrame.Percentile(1.0), paint.dragDrawn.Median(),
                    paint.dragUpload.Median());
        std::printf("enter CupLidSelect from the main menu, warm (%zu visits): building frame median %.2f ms (max %.2f), "
                    "first frame %.2f ms, drawing it offscreen at 1536 x 2048 %.2f ms\n",
                    paint.enterFrame.Count(), paint.enterFrame.Median(), paint.enterFrame.Percentile(1.0),
                    paint.firstFrame.Median(), paint.firstDrawn.Median());
    }

    // The argument counts visits, not frames; the samples of all twelve pours are pooled before
    // the median is taken.
    const FlavorStationFigures flavor = RunFlavorStationBench(12);
    std::printf("flavour station pouring into a cup of %d layers (tablet, update only, %zu frames): median %.3f ms, "
                "95th percentile %.3f ms (%.1f %% of an 8.3 ms frame)\n",
                flavor.layers, flavor.frame.Count(), flavor.frame.Median(), flavor.frame.Percentile(0.95),
                flavor.frame.Median() / 8.3 * 100);
    const DecorateFigures decorate = RunDecorateBench(300, 20);
    // The suffix is empty when the twist arrived. Otherwise it marks the line, since the frames
    // would then have been timed without the work they are meant to show.
    std::printf("decorate, %d stickers while a pinch and twist run (tablet, no drawing): frame median %.3f ms, "
                "95th percentile %.3f ms (%.1f %% of an 8.3 ms frame)%s\n",
                decorate.stickers, decorate.pinchFrame.Median(), decorate.pinchFrame.Percentile(0.95),
                100 * decorate.pinchFrame.Median() / 8.333,
                decorate.newestTurned ? "" : "; the gestures did not reach the newest sticker");
    std::printf("decorate, entering the scene with its three lists (%d entries), warm (load and first frame, %zu "
                "times): median %.2f ms, worst %.2f ms\n",
                decorate.entries, decorate.enter.Count(), decorate.enter.Median(), decorate.enter.Percentile(1.0));

    // Uses the phone's size, where the paint target above has the tablet's. Fifteen frames are
    // measured here against 200 in the window.
    if (auto offscreen = engine::SdlRenderer::Offscreen(1080, 1920)) {
        Print("offscreen", RunRenderBench(*offscreen, 15));
    } else {
        // SDL keeps only its latest error message, so it is read before any other SDL call can
        // replace it.
        std::printf("render offscreen: cannot make the target: %s\n", SDL_GetError());
    }

    // A missing display is an ordinary result and not a failure: the run ends with 0, so a script
    // on a headless machine still succeeds.
    if (!DisplayAvailable()) {
        std::printf("render window: no display\n");
        return 0;
    }
    SDL_Window* window = SDL_CreateWindow("kivo_bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1080, 1920, 0);
    if (!window) {
        std::printf("render window: cannot open a window: %s\n", SDL_GetError());
    } else {
        // This renderer is in scope for the if and its else only. It has to be gone before the
        // next one is made, because an SDL window takes one renderer at a time.
        if (auto windowed = engine::SdlRenderer::ForWindow(window, false)) Print("window", RunRenderBench(*windowed, 200));
        else std::printf("render window: no renderer: %s\n", SDL_GetError());
        // The size kivo's window takes on a 1920 x 1080 desktop.
        SDL_SetWindowSize(window, 729, 972);
        // Made after the resize, so that it starts at the new window size. If it fails, the popup
        // lines are skipped.
        if (auto windowed = engine::SdlRenderer::ForWindow(window, false)) {
            const PopupFigures popups = RunPopupBench(*windowed);
            std::printf("popups (%s, window 729 x 972, no vsync): first menu frame %.1f ms, menu frames median %.2f ms, "
                        "worst %.2f ms; the frame sending a popup's pictures: info %.2f ms, more games %.2f ms; ",
                        windowed->BackendName(), popups.firstMenuFrameMs, popups.steadyMenu.Median(),
                        popups.steadyMenu.Percentile(1.0), popups.infoUploadFrameMs, popups.moreGamesUploadFrameMs);
            // Finishes the line begun by the call above, which ends without a newline; nothing
            // else may be printed between the two.
            std::printf("worst frame once tapped: info %.2f ms (%.2f ms of it the engine's step, %llu texture bytes "
                        "sent), more games %.2f ms (%.2f ms, %llu bytes)\n",
                        popups.infoWorstMs, popups.infoWorstUpdateMs,
                        static_cast<unsigned long long>(popups.infoWorstBytes), popups.moreGamesWorstMs,
                        popups.moreGamesWorstUpdateMs, static_cast<unsigned long long>(popups.moreGamesWorstBytes));
        }
        // Both renderers have gone out of scope by now, so none outlives the window it draws to.
        SDL_DestroyWindow(window);
    }
    SDL_Quit();
    return 0;
}
