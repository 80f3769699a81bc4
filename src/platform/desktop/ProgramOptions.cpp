/*
 * Turns the command line into a ProgramOptions, writes the help text, and works out the window
 * size and folders to use. Parse reads the arguments one by one, throwing std::invalid_argument on
 * a bad one, and checks combinations only after the last, so their order does not matter. The Fit
 * and Resolve functions keep no state and work only from what they are given, apart from looking
 * on disk for a folder beside the program.
 */
#include "platform/desktop/ProgramOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "platform/data/LanguageChoice.h"
#include "platform/services/Device.h"

namespace engine {

namespace {

// True only when the whole text is one number: "12px" stops early, and a leading space or plus
// sign, an empty text or a number too large for long long fails. A minus sign is accepted, so
// callers check the range.
bool ParseInt(const std::string& text, long long& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Splits at the first x, so "768x1024" gives 768 and 1024, while "768x10x2" fails because "10x2"
// is not a number.
std::pair<int, int> ParseWindowSize(const std::string& text) {
    const size_t x = text.find_first_of("xX");
    long long w = 0, h = 0;
    // The missing x is tested first, before the position is used to split. The limits are checked
    // on the long long values, so the casts below cannot lose anything.
    if (x == std::string::npos || !ParseInt(text.substr(0, x), w) || !ParseInt(text.substr(x + 1), h) || w < 1 ||
        h < 1 || w > 16384 || h > 16384)
        throw std::invalid_argument("--window wants WIDTHxHEIGHT in pixels (for example 768x1024), not '" + text + "'");
    return {static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace

ProgramOptions ProgramOptions::Parse(const std::vector<std::string>& args) {
    ProgramOptions o;
    // These two record that an option was given, which its stored number could not show if it
    // equalled the default.
    bool framesGiven = false;
    bool windowGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Values are consumed by value() below, so the loop itself should meet only option names;
        // a stray word or a single-dash option ends here.
        if (name.rfind("--", 0) != 0) throw std::invalid_argument("unexpected argument '" + name + "'");
        // Only the first equals sign splits: "--data=a=b" gives the name --data and the value
        // "a=b".
        if (const size_t eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Refuses "--verbose=1" rather than ignoring the value, so "--verbose=0" cannot turn the
        // option on.
        auto flag = [&]() {
            if (inlineValue) throw std::invalid_argument(name + " takes no value");
            return true;
        };
        // Takes the value from "--name=value" or from the next argument. The second way moves i
        // on, so an option must call this only once and keep the result.
        auto value = [&]() -> std::string {
            if (inlineValue) {
                if (inlineValue->empty()) throw std::invalid_argument(name + " needs a value");
                return *inlineValue;
            }
            // A next argument that starts with two dashes is taken for an option, so "--data
            // --verbose" reports a missing value. A value that really starts so must be given with
            // an equals sign; "-5" passes and is left to the range checks.
            if (i + 1 >= args.size() || args[i + 1].empty() || args[i + 1].rfind("--", 0) == 0)
                throw std::invalid_argument(name + " needs a value");
            return args[++i];
        };
        if (name == "--help") o.help = flag();
        else if (name == "--version") o.version = flag();
        else if (name == "--fullscreen") o.fullscreen = flag();
        else if (name == "--verbose") o.verbose = flag();
        else if (name == "--profile") {
            o.profile = value();
            // The lookup may answer with a profile of another name, so the name is compared to
            // tell whether the one asked for exists.
            if (Device::Profile(o.profile).name != o.profile)
                throw std::invalid_argument("unknown profile '" + o.profile + "' (profiles: " + Device::ProfileNames() + ")");
        } else if (name == "--window") {
            std::tie(o.windowWidth, o.windowHeight) = ParseWindowSize(value());
            windowGiven = true;
        } else if (name == "--data") o.dataFolder = value();
        else if (name == "--scene") o.scene = value();
        else if (name == "--assets") o.assetsFolder = value();
        else if (name == "--lang") {
            o.language = value();
            // "C" is let through even when Normalise returns nothing for it.
            if (LanguageChoice::Normalise(o.language).empty() && o.language != "C")
                throw std::invalid_argument("--lang wants a language such as de, fr or pt_BR, not '" + o.language + "'");
        }
        else if (name == "--screenshot") o.screenshotFolder = value();
        else if (name == "--script") o.scriptFile = value();
        else if (name == "--seed") {
            const std::string v = value();
            long long seed = 0;
            // The upper limit is the largest uint32_t, so the cast below keeps the number
            // unchanged.
            if (!ParseInt(v, seed) || seed < 0 || seed > 0xFFFFFFFFll)
                throw std::invalid_argument("--seed wants a whole number from 0 to 4294967295, not '" + v + "'");
            o.seed = static_cast<uint32_t>(seed);
        } else if (name == "--frames") {
            const std::string v = value();
            long long frames = 0;
            if (!ParseInt(v, frames) || frames < 1 || frames > 1000000)
                throw std::invalid_argument("--frames wants a number of frames from 1 to 1000000, not '" + v + "'");
            o.frames = static_cast<int>(frames);
            framesGiven = true;
        } else if (name == "--quit-after") {
            const std::string v = value();
            long long frames = 0;
            if (!ParseInt(v, frames) || frames < 1 || frames > 1000000)
                throw std::invalid_argument("--quit-after wants a number of frames from 1 to 1000000, not '" + v + "'");
            o.quitAfterFrames = static_cast<int>(frames);
        } else {
            throw std::invalid_argument("unknown option '" + name + "'");
        }
    }
    // Help and version skip the checks of combinations, but not those of single arguments: "--help
    // --frames 5" is accepted and "--help --frames 0" still throws.
    if (o.help || o.version) return o;
    if (!o.ScreenshotMode() && framesGiven) throw std::invalid_argument("--frames needs --screenshot DIR");
    if (!o.ScreenshotMode() && !o.scriptFile.empty()) throw std::invalid_argument("--script needs --screenshot DIR");
    // Options that screenshot mode overrules only add a warning, and the run goes on; those that
    // need the mode have thrown above.
    if (o.ScreenshotMode()) {
        const std::string size = "the pictures have the profile's screen size";
        if (windowGiven) o.warnings.push_back("--window has no effect with --screenshot: " + size);
        if (o.fullscreen) o.warnings.push_back("--fullscreen has no effect with --screenshot: " + size);
        if (o.quitAfterFrames > 0) o.warnings.push_back("--quit-after has no effect with --screenshot: use --frames");
        if (framesGiven && !o.scriptFile.empty())
            o.warnings.push_back("--frames has no effect with --script: the script's waits and shots decide");
    }
    return o;
}

std::string ProgramOptions::VersionLine() { return std::string("kivo ") + KIVO_VERSION; }

// Lists the scene names in the given order, broken into lines that line up with the text column of
// the other options.
std::string ProgramOptions::Usage(const std::vector<std::string>& sceneNames) {
    const std::string indent(22, ' ');
    std::string scenes = indent;
    for (size_t i = 0; i < sceneNames.size(); ++i) {
        const std::string item = sceneNames[i] + (i + 1 < sceneNames.size() ? "," : "");
        // Before the first line break rfind returns npos, and adding 1 wraps it to 0, the start of
        // the text.
        const size_t lineStart = scenes.rfind('\n') + 1;
        // The 1 is for the space before the item: 95 characters and an item of 5 make 101, so the
        // item goes to a new line. A line that holds only the indent gets no space.
        if (scenes.size() - lineStart + item.size() + 1 > 100) scenes += "\n" + indent;
        else if (scenes.size() - lineStart > indent.size()) scenes += " ";
        scenes += item;
    }
    return "Usage: kivo [options]\n"
           "\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "  --profile NAME      device to stand in for: " + std::string(Device::ProfileNames()) + " (default tablet)\n"
           "  --window WxH        window size in pixels (default: the profile's screen scaled to 90% of the\n"
           "                      desktop height)\n"
           "  --fullscreen        full-screen window\n"
           "  --data DIR          folder for preferences and other saved files (default: the user's data\n"
           "                      folder, or $KIVO_DATA_DIR when set)\n"
           "  --scene NAME        first scene (default MainMenu), one of:\n" + scenes + "\n"
           "  --seed N            seed of the random source (default: a new one each run; fixed in\n"
           "                      screenshot mode)\n"
           "  --assets DIR        assets folder (default: 'assets' beside the program, else the installed one)\n"
           "  --lang LANG         language of the texts (de, fr, pt_BR, ...; default: the person's own from\n"
           "                      LANGUAGE, LC_ALL, LC_MESSAGES or LANG; English when none is shipped)\n"
           "  --verbose           explain failed loads and every error on standard error\n"
           "  --screenshot DIR    render offscreen, no display needed, at the profile's full screen size;\n"
           "                      writes DIR/<scene>-<profile>.png (saved files stay in memory unless\n"
           "                      --data or $KIVO_DATA_DIR is given)\n"
           "  --frames N          with --screenshot: frames of 1/60 s before the picture (default 60)\n"
           "  --quit-after N      in a window: quit after N frames (to time the start)\n"
           "  --script FILE       with --screenshot: run a script instead, one command a line:\n"
           "                        wait SECONDS | tap PATH | press PATH | release | drag PATH X Y |\n"
           "                        move DX DY (the held finger) | type TEXT (on the open keyboard) |\n"
           "                        back | shot NAME (writes DIR/NAME.png) | # comment\n"
           "                      PATH is an element path from the world root, X Y a screen point\n"
           "                      (pixels, origin bottom-left)\n";
}

// Shrinks the screen to at most 90% of the desktop in both directions, keeping its proportions and
// never enlarging it. A 1536x2048 screen on a 1920x1080 desktop gets the scale 972 / 2048 from the
// height, which makes 729x972. A desktop side of 0 or less sets no limit.
std::pair<int, int> ProgramOptions::FitWindow(int screenWidth, int screenHeight, int desktopWidth, int desktopHeight) {
    // Also keeps the divisions below from dividing by zero.
    if (screenWidth < 1 || screenHeight < 1) return {1, 1};
    double scale = 1.0;
    if (desktopHeight > 0) scale = std::min(scale, 0.9 * desktopHeight / screenHeight);
    if (desktopWidth > 0) scale = std::min(scale, 0.9 * desktopWidth / screenWidth);
    // A very narrow screen could round to 0, so each side is kept at 1 or more.
    const int w = std::max(1, static_cast<int>(std::lround(screenWidth * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(screenHeight * scale)));
    return {w, h};
}

std::string ProgramOptions::ResolveDataFolder(const std::string& option, const char* environment,
                                              const std::string& fallback) {
    if (!option.empty()) return option;
    // A variable that is set but empty counts as not set, and so does a null pointer.
    if (environment && *environment) return environment;
    return fallback;
}

// The option wins and is returned as given, without a look at the disk. Next comes an assets
// folder beside the program, then the installed one, whose existence is not checked here.
std::string ProgramOptions::ResolveAssetsFolder(const std::string& option, const std::string& executableFolder,
                                                const std::string& installedFromProgram) {
    if (!option.empty()) return option;
    const std::filesystem::path folder(executableFolder);
    std::error_code ec;
    // With ec, a folder that cannot be examined counts as absent instead of throwing.
    if (!executableFolder.empty() && std::filesystem::is_directory(folder / "assets", ec))
        return (folder / "assets").lexically_normal().string();
    // The installed path is taken from the program's folder and tidied as text only: "/usr/bin"
    // with "../share/kivo" gives "/usr/share/kivo". An absolute one replaces the program's folder.
    return (folder / installedFromProgram).lexically_normal().string();
}

// Same search as for the assets, but with no option to overrule it. With an empty program folder,
// a relative installed path stays relative to the working directory.
std::string ProgramOptions::ResolveLocaleFolder(const std::string& executableFolder,
                                                const std::string& installedFromProgram) {
    const std::filesystem::path folder(executableFolder);
    std::error_code ec;
    if (!executableFolder.empty() && std::filesystem::is_directory(folder / "locale", ec))
        return (folder / "locale").lexically_normal().string();
    return (folder / installedFromProgram).lexically_normal().string();
}

}  // namespace engine
