#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The command line of the desktop program.
struct ProgramOptions {
    bool help = false;
    bool version = false;
    std::string profile = "tablet";
    int windowWidth = 0;  // 0 x 0: the profile's screen fitted to the desktop
    int windowHeight = 0;
    bool fullscreen = false;
    std::string dataFolder;    // empty: ResolveDataFolder decides
    std::string scene = "MainMenu";
    std::optional<uint32_t> seed;
    std::string assetsFolder;  // empty: ResolveAssetsFolder decides
    std::string language;      // empty: the environment's (LanguageChoice)
    bool verbose = false;
    std::string screenshotFolder;  // not empty: offscreen screenshot mode
    int frames = 60;
    int quitAfterFrames = 0;  // window mode: quit after this many frames (0: never)
    std::string scriptFile;
    // Options given that do nothing in the chosen mode, one line each, for standard error.
    std::vector<std::string> warnings;

    bool ScreenshotMode() const { return !screenshotFolder.empty(); }

    // Arguments without the program name; "--name value" and "--name=value" alike. Throws
    // std::invalid_argument with a one-line reason for anything it does not understand.
    static ProgramOptions Parse(const std::vector<std::string>& args);
    // The scene names are the game's, given by the program.
    static std::string Usage(const std::vector<std::string>& sceneNames);
    static std::string VersionLine();

    // A window for a profile's screen: scaled to 90% of the desktop height (never above the
    // screen's own size), keeping the screen's shape, and narrowed further to fit the desktop width.
    static std::pair<int, int> FitWindow(int screenWidth, int screenHeight, int desktopWidth, int desktopHeight);
    // The option if given, else the environment's KIVO_DATA_DIR if set and not empty, else the fallback.
    static std::string ResolveDataFolder(const std::string& option, const char* environment, const std::string& fallback);
    // The option if given, else an "assets" folder beside the executable (a build tree), else the
    // installed folder, given relative to the executable's.
    static std::string ResolveAssetsFolder(const std::string& option, const std::string& executableFolder,
                                           const std::string& installedFromProgram);
    // The compiled catalogues: a "locale" folder beside the executable (a build tree, or the
    // page's packed files), else the installed one, given relative to the executable's.
    static std::string ResolveLocaleFolder(const std::string& executableFolder, const std::string& installedFromProgram);
};

}  // namespace engine
