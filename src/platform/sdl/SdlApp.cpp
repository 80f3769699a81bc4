#include "platform/sdl/SdlApp.h"

#include <SDL.h>

#include <cctype>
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
#include <tuple>

#include "platform/data/AtomicFile.h"
#include "platform/data/Translations.h"
#include "platform/data/RasterSlot.h"
#include "platform/desktop/AppQuit.h"
#include "platform/desktop/ScreenshotScript.h"
#include "platform/desktop/Services.h"
#include "platform/desktop/UserFolders.h"
#include "platform/input/EventSystem.h"
#include "platform/input/GestureManager.h"
#include "platform/input/InputDriver.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlSubtreePicture.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowFace.h"
#include "platform/sdl/WindowFrame.h"
#include "platform/services/DesktopAnalytics.h"
#include "platform/services/DesktopNotifications.h"
#include "platform/services/Device.h"
#include "platform/services/GameDialogs.h"
#include "platform/services/PicturesFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GameArea.h"

namespace engine {

namespace {

constexpr const char* noDisplayLine = "kivo: no display available; use --screenshot DIR to render offscreen";

// SDL would fall back to a driver that shows nothing; say so before trying.
bool DisplayMayExist() {
#ifdef __linux__
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
#endif
    return true;
}

// The per-user cache folder for rasterised pictures: $XDG_CACHE_HOME/KIVO, else ~/.cache/KIVO.
std::string PictureCacheFolder() {
    const std::string cache = UserFolders::CacheHome(UserFolders::SystemEnvironment());
    return cache.empty() ? cache : (std::filesystem::path(cache) / "KIVO").string();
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

// Thrown out of a frame step when a signal asks the program to end, to leave a script midway.
struct EndRequested {};

// A screenshot's frames are of exactly this many seconds.
constexpr float screenshotFrame = 1.0f / 60;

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

SdlApp::SdlApp(ProgramOptions options_) : options(std::move(options_)), log(options.verbose) {}

void SdlApp::FitPictures(Engine& engine, int screenWidth, int screenHeight) {
    engine.Res().SetPixelScale(Canvas::ScaleFor(Canvas::defaultReferenceResolution, screenWidth, screenHeight));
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

void SdlApp::AskForFirstFrame(Engine& engine, const GameArea& area, int width, int height) {
    DrawList list;
    Renderer::CollectDrawList(engine.World(), area, width, height, list);
    for (const DrawItem& item : list.items)
        if (item.texture && !item.texture->HasPixels() && item.texture->Slot() && !item.texture->Slot()->Expecting())
            item.texture->Slot()->Need();
}

bool SdlApp::StartGame(Engine& engine, const GameSetup& setupGame) {
    if (setupGame) log.Guarded("the game's setup", [&] { setupGame(engine); });
    if (!engine.Scenes().Contains(options.scene)) {
        std::string names;
        for (const std::string& n : engine.Scenes().Names()) names += (names.empty() ? "" : ", ") + n;
        std::fprintf(stderr, "kivo: no scene named '%s' (scenes: %s)\n", options.scene.c_str(), names.c_str());
        return false;
    }
    log.Guarded("the first scene", [&] { engine.LoadSceneNow(options.scene); });
    return true;
}

int SdlApp::RunScreenshots(const GameSetup& setupGame) {
    std::optional<ScreenshotScript> script;
    if (const int problem = PrepareScreenshots(script)) return problem;
    const DeviceProfile profile = Device::Profile(options.profile);
    EngineConfig config;
    config.assetsRoot = options.assetsFolder;
    // Screenshots should neither depend on nor change the player's saved state.
    config.dataFolder = ProgramOptions::ResolveDataFolder(options.dataFolder, std::getenv("KIVO_DATA_DIR"), "");
    if (options.seed) config.seed = *options.seed;
    config.verbose = options.verbose;
    if (!LockDataFolder(config.dataFolder)) return 1;
    // What a run killed while writing a picture here left half-made.
    AtomicFile::RemoveStaleTemporaries(options.screenshotFolder, std::filesystem::file_time_type::clock::now());

    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::Offscreen(profile.screenWidth, profile.screenHeight);
    if (!renderer) {
        std::fprintf(stderr, "kivo: cannot make an offscreen picture: %s\n", SDL_GetError());
        return 1;
    }
    Engine engine(config);
    InstallScreenshotServices(engine, profile, config.dataFolder);
    if (!StartGame(engine, setupGame)) return 2;
    AppQuit::Launch(engine);
    const int result = TakeScreenshots(engine, *renderer, script);
    AppQuit::Finish(engine, [&](float dt) { log.Guarded("a frame", [&] { engine.RunFrame(dt); }); }, screenshotFrame);
    return ExitCodeFor(AppQuit::PendingSignal(), result);
}

int SdlApp::PrepareScreenshots(std::optional<ScreenshotScript>& script) {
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
    std::filesystem::create_directories(options.screenshotFolder, ec);
    if (!std::filesystem::is_directory(options.screenshotFolder, ec)) {
        std::fprintf(stderr, "kivo: cannot make the folder '%s'\n", options.screenshotFolder.c_str());
        return 1;
    }
    return 0;
}

void SdlApp::InstallScreenshotServices(Engine& engine, const DeviceProfile& profile, const std::string& dataFolder) {
    NoticeUnreadSaves(engine);
    engine.Res().SetDiskCache(PictureCacheFolder());
    engine.Res().SetRasteriseOnLoad(true);
    FitPictures(engine, profile.screenWidth, profile.screenHeight);
    InstallHeadlessServices(engine, profile);
    // With a data folder, the session and the reminders are kept where a window's run keeps them.
    if (!dataFolder.empty()) {
        engine.SetService<Analytics>(std::make_shared<DesktopAnalytics>(dataFolder));
        engine.SetService<Notifications>(std::make_shared<DesktopNotifications>(dataFolder));
    }
    // Dialogs show in the pictures as a player sees them.
    engine.SetService<Dialogs>(std::make_shared<GameDialogs>(options.verbose));
    // Pictures the player keeps are drawn for real and land beside the screenshots.
    engine.SetService<SubtreePicture>(std::make_shared<SdlSubtreePicture>(options.verbose));
    engine.SetService<PicturesFolder>(std::make_shared<PicturesFolder>(PicturesFolder::Fixed(options.screenshotFolder)));
    EventSystem::Install(engine);
    GestureManager::Install(engine);
}

int SdlApp::TakeScreenshots(Engine& engine, SdlRenderer& renderer, std::optional<ScreenshotScript>& script) {
    int result = 0;
    auto step = [&](float dt) {
        if (AppQuit::PendingSignal()) throw EndRequested{};
        log.Guarded("a frame", [&] { engine.RunFrame(dt); });
    };
    auto shoot = [&](const std::string& name) {
        // Shots one after the other run no frame between them: a signal must stop them here too.
        if (AppQuit::PendingSignal()) throw EndRequested{};
        log.Guarded("drawing", [&] { renderer.Render(engine); });
        const std::string path = (std::filesystem::path(options.screenshotFolder) / (name + ".png")).string();
        if (renderer.SavePng(path)) {
            std::printf("kivo: wrote %s\n", path.c_str());
        } else {
            std::fprintf(stderr, "kivo: cannot write %s: %s\n", path.c_str(), SDL_GetError());
            result = 1;
        }
    };
    const std::string defaultName = options.scene + "-" + options.profile;
    try {
        if (script) {
            InputDriver driver(engine, step, screenshotFrame);
            try {
                script->Run(driver, screenshotFrame, shoot);
                if (!script->HasShot()) shoot(defaultName);
            } catch (const std::invalid_argument& e) {
                std::fprintf(stderr, "kivo: %s\n", e.what());
                result = 1;
            }
        } else {
            for (int i = 0; i < options.frames; ++i) step(screenshotFrame);
            shoot(defaultName);
        }
    } catch (const EndRequested&) {
        // The pictures not yet taken are lost; the game still ends as it would on a phone.
    }
    return result;
}

int SdlApp::RunWindow(const GameSetup& setupGame) {
    if (!DisplayMayExist()) {
        std::fprintf(stderr, "%s\n", noDisplayLine);
        return 2;
    }
    // A touch screen has no focus to give: the first click on an unfocused window acts at once.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    log.MarkStart("main");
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
    log.MarkStart("video ready");
    const std::unique_ptr<WindowFace> face = WindowFace::ForThisBuild();
    const int code = WindowLoop(setupGame, *face);
    log.MarkStart("engine and window closed");
    SDL_Quit();
    return code;
}

int SdlApp::WindowLoop(const GameSetup& setupGame, WindowFace& face) {
    const DeviceProfile profile = Device::Profile(options.profile);
    EngineConfig config = WindowConfig(face);
    if (!LockDataFolder(config.dataFolder)) return 1;
    Engine engine(config);
    InstallServices(engine, profile, config.dataFolder, face);
    const SdlWindow::Placement placement = SdlWindow::Place(options, profile);
    int width = placement.width, height = placement.height;
    if (const std::optional<std::pair<int, int>> pixels = face.ExpectedPixels()) std::tie(width, height) = *pixels;
    const GameArea expected = GameArea::Fit(width, height);
    if (!MakeFirstScene(engine, setupGame, expected, width, height)) return 2;

    const Device* device = engine.FindService<Device>();
    const std::string title = device ? device->ProductName() : "KIVO";
    const bool keepsPicture = face.KeepWindowPicture();
    const std::unique_ptr<SdlWindow> window = SdlWindow::Open(title, placement, keepsPicture, log);
    if (!window) return 1;
    WindowFrame frame(engine, *window, face, log, options);
    frame.Start(expected, profile.name);
    face.Run(frame);
    AppQuit::Finish(engine, [&](float dt) { log.Guarded("a frame", [&] { engine.RunFrame(dt); }); },
                    static_cast<float>(frame.Period()));
    log.MarkStart("game ended");
    return ExitCodeFor(AppQuit::PendingSignal(), 0);
}

EngineConfig SdlApp::WindowConfig(const WindowFace& face) const {
    EngineConfig config;
    config.assetsRoot = options.assetsFolder;
    config.dataFolder =
        ProgramOptions::ResolveDataFolder(options.dataFolder, std::getenv("KIVO_DATA_DIR"), face.DefaultDataFolder());
    config.seed = options.seed ? *options.seed : std::random_device{}();
    config.verbose = options.verbose;
    return config;
}

void SdlApp::InstallServices(Engine& engine, const DeviceProfile& profile, const std::string& dataFolder,
                             WindowFace& face) {
    NoticeUnreadSaves(engine);
    face.InstallServices(engine, profile, dataFolder, options.verbose);
    EventSystem::Install(engine);
    GestureManager::Install(engine);
    log.MarkStart("engine and services");
}

// The first scene is made before the window, laid out on the game area the window will have, so
// that the pictures its first frame shows are rasterised on the loader's workers while the window
// and its renderer open; every other picture waits for that frame.
bool SdlApp::MakeFirstScene(Engine& engine, const GameSetup& setupGame, const GameArea& expected, int width,
                            int height) {
    if (Device* device = engine.FindService<Device>()) device->SetScreenSize(expected.width, expected.height);
    engine.Res().SetDiskCache(PictureCacheFolder());
    FitPictures(engine, expected.width, expected.height);
    log.Guarded("the game's setup", [&] { setupGame(engine); });
    if (!StartGame(engine, {})) return false;  // set up above
    log.MarkStart("game set up, first scene made");
    AskForFirstFrame(engine, expected, width, height);
    log.MarkStart("first frame's pictures asked for");
    return true;
}

}  // namespace engine
