// kivo_roadstall: the road in a real window. Plays a script of taps (tools/bench/road.txt unless
// told) through the game in a window of its own, with the renderer, vsync, pixel scale and picture
// cache that the game uses in a window, and prints one line for every scene change: the time from
// the start of the frame that takes the tap to the end of the first frame that shows the new scene
// whole (the renderer draws no picture without its pixels: it waits for those still coming), and
// of it the game's frame (the tap, the old scene's end and the new one's build and start), the wait
// for pictures and the bytes uploaded; then the resident memory and the textures held a second
// after arriving. tools/bench/road.sh runs it cold and warm beside a bare window.
//
// Frames keep to 60 a second for the 2.5 s after each scene change, the time a child spends at
// least at a station before tapping on; the long plays in between (filling, cleaning, the chilling
// game) run as fast as the game goes and draw every 8th frame, so that a run takes a minute, not
// five. Sound is the headless mixer's, as in a window without a sound device.
//
// With --drinks N the road is played N times in one run, and after each drink one line gives the
// resident memory, so a window that keeps more with every drink shows; --unpaced runs every frame
// as fast as the game goes and draws every 8th (a long run's memory, not its stalls).
//
//     kivo_roadstall [--script FILE] [--cache DIR] [--window WxH] [--drinks N] [--unpaced]
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "GameSetup.h"
#include "support/ParentalGateController.h"
#include "platform/desktop/ScreenshotScript.h"
#include "platform/desktop/Services.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GestureManager.h"
#include "platform/input/InputDriver.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/services/Device.h"
#include "platform/ui/Canvas.h"

namespace {

double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

long ResidentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long PeakKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string scriptFile = std::string(KIVO_SOURCE_ASSETS) + "/../tools/bench/road.txt";
    std::string cache;
    int width = 810, height = 1080, drinks = 1;
    bool unpaced = false;
    for (int i = 1; i < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--unpaced") {
            unpaced = true;
            --i;
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "kivo_roadstall: %s wants a value\n", argv[i]);
            return 2;
        }
        if (option == "--script") scriptFile = argv[i + 1];
        else if (option == "--cache") cache = argv[i + 1];
        else if (option == "--drinks") drinks = std::atoi(argv[i + 1]);
        else if (option == "--window" && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2) continue;
        else {
            std::fprintf(stderr, "kivo_roadstall: unknown option %s\n", argv[i]);
            return 2;
        }
    }
    std::ifstream file(scriptFile);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
        std::fprintf(stderr, "kivo_roadstall: cannot read %s\n", scriptFile.c_str());
        return 2;
    }
    const engine::ScreenshotScript script = engine::ScreenshotScript::Parse(text.str(), scriptFile);

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "kivo_roadstall: %s\n", SDL_GetError());
        return 2;
    }
    SDL_Window* window = SDL_CreateWindow("kivo_roadstall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    std::unique_ptr<engine::SdlRenderer> renderer = window ? engine::SdlRenderer::ForWindow(window) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "kivo_roadstall: no window: %s\n", SDL_GetError());
        return 2;
    }
    renderer->SetFitsGameArea(true);
    const engine::GameArea area = renderer->Area();

    char dataTemplate[] = "/tmp/kivo-roadstall.XXXXXX";
    const char* data = mkdtemp(dataTemplate);
    engine::EngineConfig config;
    config.assetsRoot = KIVO_SOURCE_ASSETS;
    config.dataFolder = data ? data : "";
    int code = 0;
    {
        engine::Engine engine(config);
        engine.Res().SetDiskCache(cache);
        engine.Res().SetPixelScale(
            engine::Canvas::ScaleFor(engine::Canvas::defaultReferenceResolution, area.width, area.height));
        engine::InstallHeadlessServices(engine, engine::Device::Profile("tablet"));
        if (auto* device = engine.FindService<engine::Device>()) device->SetScreenSize(area.width, area.height);
        engine::EventSystem::Install(engine);
        engine::GestureManager::Install(engine);
        kivo::SetupGame(engine);
        // The grown-ups' question before every third drink's rating prompt would stop a script
        // that cannot read it; the road times the child's stations, not that popup.
        kivo::ParentalGateController::isEnabled = false;
        engine.Res().SetRasteriseOnLoad(true);  // as the window does once its first frame is shown
        engine.LoadSceneNow("MainMenu");
        renderer->Render(engine);

        std::printf("road %s, window %d x %d, renderer %s%s, cache %s\n", scriptFile.c_str(), width, height,
                    renderer->BackendName(), renderer->HasVsync() ? " with vsync" : "", cache.empty() ? "none" : cache.c_str());
        std::printf("%-34s %8s %7s %7s %9s %9s %9s\n", "change", "stall ms", "game", "wait", "upload KiB",
                    "RSS KiB", "tex KiB");
        constexpr double period = 1.0 / 60;
        constexpr int pacedFrames = 150;
        int sinceChange = 0, undrawn = 0;
        std::string pendingLine;
        double worst = 0;
        auto step = [&](float dt) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
            }
            const std::string before = engine.Scenes().ActiveSceneName();
            const double start = Now();
            engine.RunFrame(dt);
            const double updated = Now();
            const bool changed = engine.Scenes().ActiveSceneName() != before;
            const bool paced = changed || sinceChange < pacedFrames;
            if (changed || (paced && !unpaced) || ++undrawn % 8 == 0) renderer->Render(engine);
            const double end = Now();
            if (changed) {
                char line[256];
                std::snprintf(line, sizeof line, "%-34s %8.1f %7.1f %7.1f %9.0f",
                              (before + " > " + engine.Scenes().ActiveSceneName()).c_str(), 1000 * (end - start),
                              1000 * (updated - start), 1000 * renderer->WaitedSecondsLastFrame(),
                              renderer->UploadedBytesLastFrame() / 1024.0);
                pendingLine = line;
                worst = 0;
                sinceChange = 0;
            } else if (sinceChange < pacedFrames) {
                worst = std::max(worst, end - start);
                if (++sinceChange == 60 && !pendingLine.empty()) {
                    std::printf("%s %9ld %9llu   (next 1 s: worst frame %.1f ms)\n", pendingLine.c_str(), ResidentKiB(),
                                static_cast<unsigned long long>(renderer->CachedTextureBytes() / 1024), 1000 * worst);
                    std::fflush(stdout);
                    pendingLine.clear();
                }
            }
            if (paced && !unpaced) {
                const double rest = period - (Now() - start);
                if (rest > 0.0005) SDL_Delay(static_cast<Uint32>(rest * 1000));
            }
        };
        engine::InputDriver driver(engine, step, 1.0f / 60);
        try {
            for (int i = 1; i <= drinks; ++i) {
                script.Run(driver, 1.0f / 60, [](const std::string&) {});
                if (drinks > 1) {
                    std::printf("drink %d: RSS %ld KiB, scene %s\n", i, ResidentKiB(), engine.Scenes().ActiveSceneName().c_str());
                    std::fflush(stdout);
                }
            }
            driver.Step(60);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "kivo_roadstall: %s\n", e.what());
            code = 1;
        }
        std::printf("peak RSS %ld KiB\n", PeakKiB());
    }
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
    if (data) std::filesystem::remove_all(data);
    return code;
}
