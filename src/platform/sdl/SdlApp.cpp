#include "platform/sdl/SdlApp.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/data/AtomicFile.h"
#include "platform/data/Translations.h"
#include "platform/data/RasterSlot.h"
#include "platform/render/Renderer.h"
#include "platform/desktop/AppQuit.h"
#include "platform/services/Device.h"
#include "platform/scene/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GestureManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputDriver.h"
#include "platform/desktop/ScreenshotScript.h"
#include "platform/desktop/Services.h"
#include "platform/desktop/UserFolders.h"
#include "platform/audio/AudioSystem.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/sdl/SdlSubtreePicture.h"
#include "platform/services/DesktopAnalytics.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/GameDialogs.h"
#include "platform/services/PicturesFolder.h"
#include "platform/ui/GameArea.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/WebApp.h"
#include "platform/web/WebServices.h"
#endif

namespace engine {

namespace {

// Set while the program's statics are made, before main: the start's timings count from here.
const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();

constexpr const char* noDisplayLine = "kivo: no display available; use --screenshot DIR to render offscreen";

// SDL would fall back to a driver that shows nothing; say so before trying.
bool DisplayMayExist() {
#ifdef __linux__
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
#endif
    return true;
}

double RefreshPeriod(SDL_Window* window) {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}

// The per-user cache folder for rasterised pictures: $XDG_CACHE_HOME/KIVO, else ~/.cache/KIVO.
std::string PictureCacheFolder() {
    const std::string cache = UserFolders::CacheHome(UserFolders::SystemEnvironment());
    return cache.empty() ? cache : (std::filesystem::path(cache) / "KIVO").string();
}

// Pictures are rasterised at the size this screen shows them; a larger screen makes them again.
void FitPictures(Engine& engine, int screenWidth, int screenHeight) {
    engine.Res().SetPixelScale(Canvas::ScaleFor(Canvas::defaultReferenceResolution, screenWidth, screenHeight));
}

std::optional<std::string> ReadFile(const std::string& path) {
    // A script is a small text file: not a folder, a device or anything endless.
    constexpr std::uintmax_t maxScriptBytes = 1 << 20;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec) || std::filesystem::file_size(path, ec) > maxScriptBytes)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Memory freed in large blocks goes back to the system rather than staying with the process.
void ReleaseFreedMemory() {
#ifdef __GLIBC__
    ::malloc_trim(0);
#endif
}

// Thrown out of a frame step when a signal asks the program to end, to leave a script midway.
struct EndRequested {};

}  // namespace

std::string SdlApp::AssetsProblem(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(folder, ec)) return Format(Tr("there is no assets folder at '%s'"), {folder});
    if (!fs::is_directory(folder, ec)) return Format(Tr("the assets folder '%s' is not a folder"), {folder});
    fs::directory_iterator it(folder, ec);
    if (ec) return Format(Tr("the assets folder '%s' cannot be read (%s)"), {folder, ec.message()});
    if (it == fs::directory_iterator()) return Format(Tr("the assets folder '%s' is empty"), {folder});
    return {};
}

namespace {

// Shells report a program ended by a signal as 128 plus its number; a clean end says the same.
int ExitCodeFor(int signal, int otherwise) { return signal ? 128 + signal : otherwise; }

}  // namespace

SdlApp::SdlApp(ProgramOptions options_) : options(std::move(options_)) {}

void SdlApp::MarkStart(const char* step) const {
    if (!options.verbose) return;
    const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - programStart;
    std::fprintf(stderr, "kivo: start %7.1f ms  %s\n", since.count(), step);
}

void SdlApp::ReportStartFailure(const std::string& why) const {
    std::fprintf(stderr, "kivo: %s\n", why.c_str());
    // Started from a desktop menu nobody reads the terminal; a window's run says it in a box too.
    if (!options.ScreenshotMode() && DisplayMayExist()) {
        std::string text = why;
        if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        // The box waits for the player; a signal meanwhile ends the program at once, as it would
        // have before the game began.
        AppQuit::RemoveSignalHandlers();
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Tr("KIVO cannot start").c_str(), (text + ".").c_str(), nullptr);
    }
}

int SdlApp::Run(const GameSetup& setupGame) {
    if (const std::string problem = AssetsProblem(options.assetsFolder); !problem.empty()) {
        ReportStartFailure(Format(Tr("%s: the game's pictures and sounds are missing; reinstall KIVO or give the "
                                     "folder with --assets DIR"),
                                  {problem}));
        return 1;
    }
    // The frame loop ends the game on a signal itself, by the same road as closing the window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    AppQuit::InstallSignalHandlers();
    return options.ScreenshotMode() ? RunScreenshots(setupGame) : RunWindow(setupGame);
}

void SdlApp::Guarded(const char* what, const std::function<void()>& fn) {
    auto report = [&](const char* message) {
        ++errorsReported;
        if (errorsReported == 1 || options.verbose)
            std::fprintf(stderr, "kivo: error in %s: %s%s\n", what, message,
                         errorsReported == 1 && !options.verbose ? " (later errors are shown with --verbose)" : "");
    };
    try {
        fn();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("unknown exception");
    }
}

void SdlApp::AskForFirstFrame(Engine& engine, const GameArea& area, int width, int height) {
    DrawList list;
    Renderer::CollectDrawList(engine.World(), area, width, height, list);
    for (const DrawItem& item : list.items)
        if (item.texture && !item.texture->HasPixels() && item.texture->Slot() && !item.texture->Slot()->Expecting())
            item.texture->Slot()->Need();
}

bool SdlApp::StartGame(Engine& engine, const GameSetup& setupGame) {
    if (setupGame) Guarded("the game's setup", [&] { setupGame(engine); });
    if (!engine.Scenes().Contains(options.scene)) {
        std::string names;
        for (const std::string& n : engine.Scenes().Names()) names += (names.empty() ? "" : ", ") + n;
        std::fprintf(stderr, "kivo: no scene named '%s' (scenes: %s)\n", options.scene.c_str(), names.c_str());
        return false;
    }
    Guarded("the first scene", [&] { engine.LoadSceneNow(options.scene); });
    return true;
}

int SdlApp::RunScreenshots(const GameSetup& setupGame) {
    namespace fs = std::filesystem;
    std::optional<ScreenshotScript> script;
    if (!options.scriptFile.empty()) {
        const std::optional<std::string> text = ReadFile(options.scriptFile);
        if (!text) {
            std::fprintf(stderr, "kivo: cannot read the script '%s'\n", options.scriptFile.c_str());
            return 2;
        }
        try {
            script = ScreenshotScript::Parse(*text, options.scriptFile);
        } catch (const std::invalid_argument& e) {
            std::fprintf(stderr, "kivo: %s\n", e.what());
            return 2;
        }
    }
    std::error_code ec;
    fs::create_directories(options.screenshotFolder, ec);
    if (!fs::is_directory(options.screenshotFolder, ec)) {
        std::fprintf(stderr, "kivo: cannot make the folder '%s'\n", options.screenshotFolder.c_str());
        return 1;
    }

    const DeviceProfile profile = Device::Profile(options.profile);
    EngineConfig config;
    config.assetsRoot = options.assetsFolder;
    // Screenshots should neither depend on nor change the player's saved state.
    config.dataFolder = ProgramOptions::ResolveDataFolder(options.dataFolder, std::getenv("KIVO_DATA_DIR"), "");
    if (options.seed) config.seed = *options.seed;
    config.verbose = options.verbose;
    if (!LockDataFolder(config.dataFolder)) return 1;
    // What a run killed while writing a picture here left half-made.
    AtomicFile::RemoveStaleTemporaries(options.screenshotFolder, fs::file_time_type::clock::now());

    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::Offscreen(profile.screenWidth, profile.screenHeight);
    if (!renderer) {
        std::fprintf(stderr, "kivo: cannot make an offscreen picture: %s\n", SDL_GetError());
        return 1;
    }
    int result = 0;
    Engine engine(config);
    NoticeUnreadSaves(engine);
    engine.Res().SetDiskCache(PictureCacheFolder());
    engine.Res().SetRasteriseOnLoad(true);
    FitPictures(engine, profile.screenWidth, profile.screenHeight);
    InstallHeadlessServices(engine, profile);
    // With a data folder, the session and the reminders are kept where a window's run keeps them.
    if (!config.dataFolder.empty()) {
        engine.SetService<Analytics>(std::make_shared<DesktopAnalytics>(config.dataFolder));
        engine.SetService<Notifications>(std::make_shared<DesktopNotifications>(config.dataFolder));
    }
    // Dialogs show in the pictures as a player sees them.
    engine.SetService<Dialogs>(std::make_shared<GameDialogs>(options.verbose));
    // Pictures the player keeps are drawn for real and land beside the screenshots.
    engine.SetService<SubtreePicture>(std::make_shared<SdlSubtreePicture>(options.verbose));
    engine.SetService<PicturesFolder>(std::make_shared<PicturesFolder>(PicturesFolder::Fixed(options.screenshotFolder)));
    EventSystem::Install(engine);
    GestureManager::Install(engine);
    if (!StartGame(engine, setupGame)) return 2;
    AppQuit::Launch(engine);

    constexpr float frameSeconds = 1.0f / 60;
    auto run = [&](float dt) { Guarded("a frame", [&] { engine.RunFrame(dt); }); };
    auto step = [&](float dt) {
        if (AppQuit::PendingSignal()) throw EndRequested{};
        run(dt);
    };
    auto shoot = [&](const std::string& name) {
        // Shots one after the other run no frame between them: a signal must stop them here too.
        if (AppQuit::PendingSignal()) throw EndRequested{};
        Guarded("drawing", [&] { renderer->Render(engine); });
        const std::string path = (fs::path(options.screenshotFolder) / (name + ".png")).string();
        if (renderer->SavePng(path)) {
            std::printf("kivo: wrote %s\n", path.c_str());
        } else {
            std::fprintf(stderr, "kivo: cannot write %s: %s\n", path.c_str(), SDL_GetError());
            result = 1;
        }
    };
    const std::string defaultName = options.scene + "-" + options.profile;
    try {
        if (script) {
            InputDriver driver(engine, step, frameSeconds);
            try {
                script->Run(driver, frameSeconds, shoot);
                if (!script->HasShot()) shoot(defaultName);
            } catch (const std::invalid_argument& e) {
                std::fprintf(stderr, "kivo: %s\n", e.what());
                result = 1;
            }
        } else {
            for (int i = 0; i < options.frames; ++i) step(frameSeconds);
            shoot(defaultName);
        }
    } catch (const EndRequested&) {
        // The pictures not yet taken are lost; the game still ends as it would on a phone.
    }
    AppQuit::Finish(engine, run, frameSeconds);
    return ExitCodeFor(AppQuit::PendingSignal(), result);
}

int SdlApp::RunWindow(const GameSetup& setupGame) {
    if (!DisplayMayExist()) {
        std::fprintf(stderr, "%s\n", noDisplayLine);
        return 2;
    }
    // A touch screen has no focus to give: the first click on an unfocused window acts at once.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    MarkStart("main");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "%s\n", noDisplayLine);
        if (options.verbose) std::fprintf(stderr, "kivo: SDL: %s\n", SDL_GetError());
        return 2;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        SDL_Quit();
        std::fprintf(stderr, "%s\n", noDisplayLine);
        return 2;
    }
    MarkStart("video ready");
    const int code = WindowLoop(setupGame);
    MarkStart("engine and window closed");
    SDL_Quit();
    return code;
}

int SdlApp::WindowLoop(const GameSetup& setupGame) {
    const DeviceProfile profile = Device::Profile(options.profile);
    EngineConfig config;
    config.assetsRoot = options.assetsFolder;
    config.dataFolder = ProgramOptions::ResolveDataFolder(options.dataFolder, std::getenv("KIVO_DATA_DIR"), DefaultDataFolder());
    config.seed = options.seed ? *options.seed : std::random_device{}();
    config.verbose = options.verbose;
    if (!LockDataFolder(config.dataFolder)) return 1;

    Engine engine(config);
    NoticeUnreadSaves(engine);
#ifdef __EMSCRIPTEN__
    InstallWebServices(engine, profile, config.dataFolder, options.verbose);
#else
    InstallDesktopServices(engine, profile, config.dataFolder, options.verbose);
#endif
    EventSystem::Install(engine);
    GestureManager::Install(engine);
    Device* device = engine.FindService<Device>();
    Input* input = engine.FindService<Input>();
    MarkStart("engine and services");

    int width = options.windowWidth, height = options.windowHeight;
    if (width <= 0 || height <= 0) {
        SDL_DisplayMode desktop{};
        if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop.w = desktop.h = 0;
        std::tie(width, height) = ProgramOptions::FitWindow(profile.screenWidth, profile.screenHeight, desktop.w, desktop.h);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Full screen is the window manager's to grant; without one the window would keep its
        // own size while the game laid itself out for the screen. Opened over the whole screen,
        // it covers the screen either way.
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0) {
            x = screen.x;
            y = screen.y;
            width = screen.w;
            height = screen.h;
            flags |= SDL_WINDOW_BORDERLESS;
        }
    }
    // The first scene is made before the window, laid out on the game area the window will
    // have, so that the pictures its first frame shows are rasterised on the loader's workers
    // while the window and its renderer open; every other picture waits for that frame.
    const GameArea expected = GameArea::Fit(width, height);
    if (device) device->SetScreenSize(expected.width, expected.height);
    engine.Res().SetDiskCache(PictureCacheFolder());
    FitPictures(engine, expected.width, expected.height);
    Guarded("the game's setup", [&] { setupGame(engine); });
    if (!StartGame(engine, {})) return 2;  // set up above
    MarkStart("game set up, first scene made");
    AskForFirstFrame(engine, expected, width, height);
    MarkStart("first frame's pictures asked for");

    const std::string title = device ? device->ProductName() : "KIVO";
#ifdef __EMSCRIPTEN__
    const bool canvasKeepsPicture = WebApp::KeepCanvasPicture();
#endif
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window(
        SDL_CreateWindow(title.c_str(), x, y, width, height, flags), SDL_DestroyWindow);
    if (!window) {
        std::fprintf(stderr, "kivo: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    MarkStart("window");
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::ForWindow(window.get());
    if (!renderer) {
        std::fprintf(stderr, "kivo: cannot draw into the window: %s\n", SDL_GetError());
        return 1;
    }
    MarkStart("renderer");

    // The game is laid out in a portrait area of the window; the bars beside it show the scene's
    // background, and input is mapped through the same fit.
    renderer->SetFitsGameArea(true);
    renderer->SetSkipsUnchangedFrames(true);
#ifdef __EMSCRIPTEN__
    renderer->SetWindowKeepsPicture(canvasKeepsPicture);
#endif
    WindowMetrics metrics;
    // After a much larger window, the pixels made for it are made again smaller and freed; the
    // allocator is then asked to give the freed memory back, a few seconds later, when that is done.
    uint64_t largestPixels = 0;
    Uint64 releaseAt = 0;
    int releasesLeft = 0;
    // No side larger than the renderer can fill, for a window manager that keeps to it.
    SDL_SetWindowMaximumSize(window.get(), renderer->MaxTargetSide(), renderer->MaxTargetSide());
    auto measure = [&] {
        if (renderer->TargetTooLarge()) {
            // Set back within the cap; nothing is drawn, and nothing made for that size, till then.
            int w = 0, h = 0, pw = renderer->TargetWidth(), ph = renderer->TargetHeight();
            SDL_GetWindowSize(window.get(), &w, &h);
            const double toWindow = pw > 0 ? static_cast<double>(w) / pw : 1.0;
            renderer->FitToCap(pw, ph);
            SDL_SetWindowSize(window.get(), std::max(1, static_cast<int>(pw * toWindow)),
                              std::max(1, static_cast<int>(ph * toWindow)));
            if (options.verbose)
                std::fprintf(stderr, "kivo: a %d x %d window is more than can be drawn; set back to %d x %d pixels\n", w, h,
                             pw, ph);
            return;
        }
        SDL_GetWindowSize(window.get(), &metrics.windowWidth, &metrics.windowHeight);
        metrics.pixelWidth = renderer->TargetWidth();
        metrics.pixelHeight = renderer->TargetHeight();
        const uint64_t pixels = uint64_t(metrics.pixelWidth) * uint64_t(metrics.pixelHeight);
        if (pixels * 2 < largestPixels) {
            releaseAt = SDL_GetTicks64() + 3000;
            releasesLeft = 2;
            largestPixels = pixels;
        }
        largestPixels = std::max(largestPixels, pixels);
        const GameArea area = renderer->Area();
        metrics.areaX = area.x;
        metrics.areaY = area.y;
        metrics.areaWidth = area.width;
        metrics.areaHeight = area.height;
        if (device) device->SetScreenSize(area.width, area.height);
        if (device) device->SetWindowSize(metrics.pixelWidth, metrics.pixelHeight);
#ifdef __EMSCRIPTEN__
        if (device) device->SetSafeArea(WebApp::SafeArea(metrics));
        if (device) {
            device->SetTouchScreen(WebApp::TouchScreen());
            device->SetPixelsPerInch(WebApp::PixelsPerInch(metrics));
        }
#else
        if (device) {
            // What the machine has, not the profile it stands in for: a mouse, or a touch monitor.
            device->SetTouchScreen(SDL_GetNumTouchDevices() > 0);
            float ddpi = 0;
            const int display = std::max(0, SDL_GetWindowDisplayIndex(window.get()));
            if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) device->SetPixelsPerInch(ddpi);
        }
#endif
        FitPictures(engine, area.width, area.height);
    };
    measure();
    // A screen of other pixels than the window's size (HiDPI) is told to the scene as a resize.
    if (input && (metrics.areaWidth != expected.width || metrics.areaHeight != expected.height))
        input->Push(ScreenResized{metrics.areaWidth, metrics.areaHeight});
    if (device) device->SetFullScreen(options.fullscreen);
    if (options.verbose)
        std::fprintf(stderr, "kivo: %s renderer, %s, %d x %d pixels, profile %s\n", renderer->BackendName(),
                     renderer->HasVsync() ? "vsync" : "no vsync", metrics.pixelWidth, metrics.pixelHeight,
                     profile.name.c_str());
    AppQuit::Launch(engine);

    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double period = RefreshPeriod(window.get());
    Uint64 last = SDL_GetPerformanceCounter();
    std::vector<InputEvent> events;
    bool quit = false;
    int frames = 0;
    // The game's focus as a phone game has it: given at the start, then told once per change,
    // whether the window lost the keyboard or went out of sight.
    bool focused = false;
    auto push = [&](InputEvent event) {
        if (const auto* f = std::get_if<FocusChanged>(&event)) {
            if (f->gained == focused) return;
            focused = f->gained;
        }
        // The quit itself is queued by AppQuit::Finish, after the loss of focus.
        if (std::holds_alternative<QuitRequested>(event)) quit = true;
        else if (input) input->Push(std::move(event));
    };
    auto handle = [&](const SDL_Event& e) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) measure();
        // The window system may have lost what the window showed.
        if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                                          e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            renderer->Invalidate();
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
            period = RefreshPeriod(window.get());
        metrics.hasBackKey = input && input->HasBackKey();
        events.clear();
        Translate(e, metrics, events);
        for (InputEvent& event : events) push(std::move(event));
    };
    push(FocusChanged{true});
#ifdef __EMSCRIPTEN__
    auto outOfSight = [] { return WebApp::PageHidden(); };
    auto soundAllowed = [] { return WebApp::SoundAllowed(); };
#else
    auto soundAllowed = [] { return true; };
    auto outOfSight = [&] { return (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0; };
#endif
    auto* mixer = dynamic_cast<SdlMixerAudio*>(engine.FindService<AudioSystem>());
    // With --verbose, the frame rate and the cost of a frame every few seconds.
    Uint64 statStart = last;
    int statFrames = 0, statPresents = 0;
    double statUpdate = 0, statDraw = 0, statRedrawn = 0;
    bool away = false;
    bool soundOpened = false;
    // One turn of the frame loop; false when the game is to end.
    auto frame = [&]() -> bool {
        if (quit) return false;
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e);
        if (!quit && outOfSight()) {
            // Like a phone game sent to the background: the focus goes (its listeners run in one
            // last frame), then nothing is drawn or heard and the loop sleeps until the window is
            // back, when the focus returns.
            if (!away) {
                push(FocusChanged{false});
                Guarded("a frame", [&] { engine.RunFrame(0); });
                if (mixer) mixer->SetSuspended(true);
                away = true;
            }
#ifdef __EMSCRIPTEN__
            return true;  // the page is called again once it shows
#else
            while (!quit && !AppQuit::PendingSignal() && outOfSight())
                if (SDL_WaitEventTimeout(&e, 1000)) handle(e);
#endif
        }
        if (away) {
            away = false;
            if (mixer) mixer->SetSuspended(false);
            // Ended while away, the game stays in the background to the end.
            if (!quit && !AppQuit::PendingSignal()) push(FocusChanged{true});
            last = SDL_GetPerformanceCounter();
            return true;
        }
        if (AppQuit::PendingSignal()) quit = true;
        if (releaseAt && SDL_GetTicks64() >= releaseAt) {
            // Once more a while later, for pictures that a busy machine made late.
            releaseAt = releasesLeft-- > 1 ? SDL_GetTicks64() + 10000 : 0;
            ReleaseFreedMemory();
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = static_cast<float>((now - last) / frequency);  // the engine caps long frames
        last = now;
        // This frame still runs: what came with the quit (a loss of focus) is applied first.
        Guarded("a frame", [&] { engine.RunFrame(dt); });
        if (frames == 0) MarkStart("first frame updated");
        const Uint64 drawStart = SDL_GetPerformanceCounter();
        Guarded("drawing", [&] { renderer->Render(engine); });
        ++frames;
        if (frames == 1) MarkStart("first frame presented");
        if (options.quitAfterFrames > 0 && frames >= options.quitAfterFrames) quit = true;
        if (quit) return false;
        if (frames == 1) {
            engine.Res().SetRasteriseOnLoad(true);
            MarkStart("other pictures asked for");
        }
        // Opening the device takes long (probing the sound servers): the window is shown first,
        // and goes on while it opens.
        if (mixer && !soundOpened && soundAllowed()) {
            mixer->OpenDeviceInBackground();
            soundOpened = true;
            MarkStart("sound device asked for");
        }
        if (options.verbose) {
            ++statFrames;
            if (renderer->PresentedLastFrame()) ++statPresents;
            statRedrawn += static_cast<double>(renderer->DrawnPixelsLastFrame()) /
                           std::max(1.0, static_cast<double>(renderer->TargetWidth()) * renderer->TargetHeight());
            statUpdate += (drawStart - now) / frequency;
            statDraw += (SDL_GetPerformanceCounter() - drawStart) / frequency;
            if ((SDL_GetPerformanceCounter() - statStart) / frequency >= 5.0) {
                const double seconds = (SDL_GetPerformanceCounter() - statStart) / frequency;
                std::fprintf(stderr,
                             "kivo: %.1f frames/s, %.1f presented; %.2f ms update and %.2f ms drawing a frame, "
                             "%.1f %% of the screen drawn again\n",
                             statFrames / seconds, statPresents / seconds, 1000.0 * statUpdate / statFrames,
                             1000.0 * statDraw / statFrames, 100.0 * statRedrawn / statFrames);
                statStart = SDL_GetPerformanceCounter();
                statFrames = statPresents = 0;
                statUpdate = statDraw = statRedrawn = 0;
            }
        }

        // With vsync the present has waited for the display and little of the frame is left. A
        // present that came back early (no vsync, a hidden window, a virtual display) or a frame
        // left undrawn (nothing on screen changed) leaves the rest of the frame to sleep through,
        // rather than spin, waking early for input; with vsync a little is kept back so as not to
        // sleep past the display's next refresh.
#ifndef __EMSCRIPTEN__  // a page's frames are paced by the browser, and a page cannot sleep
        const double remaining = period - (SDL_GetPerformanceCounter() - frameStart) / frequency;
        const double keep = renderer->HasVsync() && renderer->PresentedLastFrame() ? 0.002 : 0.0;
        if (remaining > keep) {
            const auto ms = static_cast<int>((remaining - keep / 2) * 1000.0);
            if (ms > 0 && SDL_WaitEventTimeout(&e, ms)) handle(e);
        }
#else
        (void)frameStart;
#endif
        return true;
    };
#ifdef __EMSCRIPTEN__
    WebApp::RunFrames(engine, frame, metrics);  // hands each frame to the browser; never returns
#endif
    while (frame()) {
    }
    AppQuit::Finish(engine, [&](float dt) { Guarded("a frame", [&] { engine.RunFrame(dt); }); }, static_cast<float>(period));
    MarkStart("game ended");
    return ExitCodeFor(AppQuit::PendingSignal(), 0);
}

void SdlApp::Translate(const SDL_Event& e, const WindowMetrics& m, std::vector<InputEvent>& out) {
    const float sx = m.windowWidth > 0 ? static_cast<float>(m.pixelWidth) / m.windowWidth : 1.0f;
    const float sy = m.windowHeight > 0 ? static_cast<float>(m.pixelHeight) / m.windowHeight : 1.0f;
    // Window pixels become the game area's, by the fit that the renderer draws with.
    const bool wholeWindow = m.areaWidth <= 0 || m.areaHeight <= 0;
    const Vec2 origin = wholeWindow ? Vec2{0, 0} : Vec2{static_cast<float>(m.areaX), static_cast<float>(m.areaY)};
    const Vec2 areaSize = wholeWindow ? Vec2{static_cast<float>(m.pixelWidth), static_cast<float>(m.pixelHeight)}
                                      : Vec2{static_cast<float>(m.areaWidth), static_cast<float>(m.areaHeight)};
    // The centre of the pixel under the mouse.
    auto mouseAt = [&](int x, int y) {
        return Vec2{(x + 0.5f) * sx, static_cast<float>(m.pixelHeight) - (y + 0.5f) * sy} - origin;
    };
    auto fingerAt = [&](float x, float y) {
        return Vec2{x * static_cast<float>(m.pixelWidth), (1.0f - y) * static_cast<float>(m.pixelHeight)} - origin;
    };
    // A press in the bars beside the game area lands on nothing that is drawn there; a finger there
    // still pinches and turns.
    auto inArea = [&](Vec2 p) { return p.x >= 0 && p.y >= 0 && p.x < areaSize.x && p.y < areaSize.y; };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as synthetic mouse events; the finger events already carry them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                const Vec2 at = mouseAt(e.button.x, e.button.y);
                if (inArea(at)) out.emplace_back(PointerDown{mousePointerId, at});
            } else {
                out.emplace_back(PointerUp{mousePointerId, mouseAt(e.button.x, e.button.y)});
            }
            return;
        case SDL_MOUSEMOTION:
            // Like a finger, the mouse is only a pointer while it is held down.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !(e.motion.state & SDL_BUTTON_LMASK)) return;
            out.emplace_back(PointerMove{mousePointerId, mouseAt(e.motion.x, e.motion.y)});
            return;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
            // Shift turns instead of scaling; some systems then report the wheel as sideways.
            const bool turn = (SDL_GetModState() & KMOD_SHIFT) != 0;
            float steps = e.wheel.preciseY;
            if (turn && steps == 0) steps = -e.wheel.preciseX;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
            if (steps != 0) out.emplace_back(MouseWheel{mouseAt(e.wheel.mouseX, e.wheel.mouseY), steps, turn});
            return;
        }
        case SDL_FINGERDOWN: {
            const Vec2 at = fingerAt(e.tfinger.x, e.tfinger.y);
            out.emplace_back(PointerDown{static_cast<int64_t>(e.tfinger.fingerId), at, !inArea(at)});
            return;
        }
        case SDL_FINGERMOTION:
            out.emplace_back(PointerMove{static_cast<int64_t>(e.tfinger.fingerId), fingerAt(e.tfinger.x, e.tfinger.y)});
            return;
        case SDL_FINGERUP:
            out.emplace_back(PointerUp{static_cast<int64_t>(e.tfinger.fingerId), fingerAt(e.tfinger.x, e.tfinger.y)});
            return;
        case SDL_KEYDOWN: {
            const bool repeat = e.key.repeat != 0;
            switch (e.key.keysym.sym) {
                case SDLK_ESCAPE:
                    if (!repeat) out.emplace_back(KeyDown{m.hasBackKey ? Key::Back : Key::Escape});
                    return;
                case SDLK_AC_BACK:
                    if (!repeat) out.emplace_back(KeyDown{Key::Back});
                    return;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    if (!repeat) out.emplace_back(KeyDown{Key::Enter});
                    return;
                case SDLK_BACKSPACE:
                    out.emplace_back(KeyDown{Key::Backspace});  // held down, it keeps deleting
                    return;
                case SDLK_q:
                    // The desktop's usual way to quit, ended as closing the window ends it.
                    if (!repeat && (e.key.keysym.mod & KMOD_CTRL)) out.emplace_back(QuitRequested{});
                    return;
                default:
                    return;
            }
        }
        case SDL_TEXTINPUT:
            out.emplace_back(TextInput{e.text.text});
            return;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: out.emplace_back(FocusChanged{true}); return;
                case SDL_WINDOWEVENT_FOCUS_LOST: out.emplace_back(FocusChanged{false}); return;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    out.emplace_back(ScreenResized{static_cast<int>(areaSize.x), static_cast<int>(areaSize.y)});
                    return;
                default: return;
            }
        case SDL_APP_DIDENTERFOREGROUND: out.emplace_back(FocusChanged{true}); return;
        case SDL_APP_WILLENTERBACKGROUND: out.emplace_back(FocusChanged{false}); return;
        case SDL_QUIT: out.emplace_back(QuitRequested{}); return;
        default: return;
    }
}

}  // namespace engine
