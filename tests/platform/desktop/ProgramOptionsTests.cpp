/*
 * Checks the command line: the defaults, the values accepted, the warnings and the error messages,
 * and the helpers that size the window and find the folders. Parse turns the arguments into a
 * ProgramOptions or throws std::invalid_argument with a text that names the option. Options that
 * are valid but useless in the chosen mode produce warnings and no exception. Most cases stand in
 * tables, so a new one is usually a new row. The folder test works on a real tree under the
 * temporary folder, because the answer depends on which folders exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/desktop/ProgramOptions.h"

using namespace engine;

namespace {

// Takes the list by value so that the tests can pass braced lists, an empty one included.
ProgramOptions Parse(std::vector<std::string> args) { return ProgramOptions::Parse(args); }

TEST(ProgramOptionsTest, DefaultsWithNoArguments) {
    const ProgramOptions o = Parse({});
    EXPECT_EQ(o.profile, "tablet");
    EXPECT_EQ(o.scene, "MainMenu");
    EXPECT_EQ(o.windowWidth, 0);
    // An absent seed differs from seed 0, which is a valid choice.
    EXPECT_FALSE(o.seed.has_value());
    EXPECT_FALSE(o.ScreenshotMode());
    EXPECT_EQ(o.frames, 60);
    EXPECT_FALSE(o.help || o.version || o.fullscreen || o.verbose);
}

TEST(ProgramOptionsTest, GoodArguments) {
    struct Case {
        std::vector<std::string> args;
        std::function<bool(const ProgramOptions&)> holds;
    };
    // The limits matter here: the seed takes both ends of 32 unsigned bits, 0 and 4294967295, and
    // the window size accepts x or X between its numbers. The last row checks that without
    // --quit-after the count stays 0.
    const std::vector<Case> cases = {
        {{"--help"}, [](auto& o) { return o.help; }},
        {{"--version"}, [](auto& o) { return o.version; }},
        // Help wins over the checks of the other options.
        {{"--frames", "3", "--help"}, [](auto& o) { return o.help; }},
        {{"--profile", "notch"}, [](auto& o) { return o.profile == "notch"; }},
        {{"--profile=phone"}, [](auto& o) { return o.profile == "phone"; }},
        {{"--window", "600x800"}, [](auto& o) { return o.windowWidth == 600 && o.windowHeight == 800; }},
        {{"--window=1X2"}, [](auto& o) { return o.windowWidth == 1 && o.windowHeight == 2; }},
        {{"--fullscreen", "--verbose"}, [](auto& o) { return o.fullscreen && o.verbose; }},
        {{"--data", "/tmp/k"}, [](auto& o) { return o.dataFolder == "/tmp/k"; }},
        {{"--scene", "Drink"}, [](auto& o) { return o.scene == "Drink"; }},
        {{"--seed", "0"}, [](auto& o) { return o.seed == 0u; }},
        {{"--seed", "4294967295"}, [](auto& o) { return o.seed == 4294967295u; }},
        {{"--assets", "a"}, [](auto& o) { return o.assetsFolder == "a"; }},
        {{"--lang", "pt_BR"}, [](auto& o) { return o.language == "pt_BR"; }},
        {{"--lang=C"}, [](auto& o) { return o.language == "C"; }},
        {{"--screenshot", "out"}, [](auto& o) { return o.ScreenshotMode() && o.screenshotFolder == "out"; }},
        {{"--screenshot", "out", "--frames", "5"}, [](auto& o) { return o.frames == 5; }},
        {{"--script", "s.txt", "--screenshot", "out"}, [](auto& o) { return o.scriptFile == "s.txt"; }},
        {{"--quit-after", "1"}, [](auto& o) { return o.quitAfterFrames == 1; }},
        {{"--verbose"}, [](auto& o) { return o.quitAfterFrames == 0; }},
    };
    for (const Case& c : cases) {
        std::string joined;
        for (auto& a : c.args) joined += a + " ";
        // An exception is caught per row, so one refused case does not hide the rows after it.
        try {
            EXPECT_TRUE(c.holds(Parse(c.args))) << joined;
        } catch (const std::exception& e) {
            ADD_FAILURE() << joined << "threw: " << e.what();
        }
    }
}

TEST(ProgramOptionsTest, OptionsWithoutEffectInTheModeAreNamed) {
    // In the last row --frames loses its effect because a script is given. The names come in a
    // fixed order there, --window before --frames, although the arguments were given the other way
    // round.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
        {{"--window", "600x800"}, {}},
        {{"--screenshot", "out", "--frames", "5"}, {}},
        {{"--screenshot", "out", "--window", "600x800"}, {"--window"}},
        {{"--screenshot", "out", "--fullscreen"}, {"--fullscreen"}},
        {{"--screenshot", "out", "--quit-after", "3"}, {"--quit-after"}},
        {{"--screenshot", "out", "--script", "s", "--frames", "5", "--window=9x9"}, {"--window", "--frames"}},
    };
    for (const auto& [args, named] : cases) {
        const ProgramOptions o = Parse(args);
        // Stops the test on a different count, as the loop below indexes warnings by the expected
        // names.
        ASSERT_EQ(o.warnings.size(), named.size()) << args.back();
        for (size_t i = 0; i < named.size(); ++i)
            EXPECT_EQ(o.warnings[i].rfind(named[i] + " has no effect", 0), 0u) << o.warnings[i];
    }
}

TEST(ProgramOptionsTest, BadArgumentsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // The rows separate a missing value from a bad one. "--scene --verbose" and "--scene=" count
    // as missing, while "-1" after --seed is taken as the value and then refused. 4294967296 is
    // one past the largest seed, and "12ab" shows that a number must use up the whole text.
    const std::vector<Case> cases = {
        {{"--nope"}, "unknown option '--nope'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--profile", "watch"}, "unknown profile 'watch'"},
        {{"--profile"}, "--profile needs a value"},
        {{"--scene", "--verbose"}, "--scene needs a value"},
        {{"--scene="}, "--scene needs a value"},
        {{"--verbose=yes"}, "--verbose takes no value"},
        {{"--window", "800"}, "--window wants WIDTHxHEIGHT"},
        {{"--window", "0x600"}, "--window wants"},
        {{"--window", "80x60x2"}, "--window wants"},
        {{"--seed", "-1"}, "--seed wants"},
        {{"--seed", "4294967296"}, "--seed wants"},
        {{"--seed", "12ab"}, "--seed wants"},
        {{"--screenshot", "o", "--frames", "0"}, "--frames wants"},
        {{"--frames", "10"}, "--frames needs --screenshot"},
        {{"--quit-after", "0"}, "--quit-after wants"},
        {{"--script", "s.txt"}, "--script needs --screenshot"},
        {{"--lang", "1"}, "--lang wants a language"},
    };
    for (const Case& c : cases) {
        try {
            Parse(c.args);
            ADD_FAILURE() << "no error for " << c.args[0];
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

TEST(ProgramOptionsTest, UsageNamesEveryOptionScriptCommandAndScene) {
    EXPECT_EQ(ProgramOptions::VersionLine(), std::string("kivo ") + KIVO_VERSION);
    // The scene names are handed in and appear joined by a comma and a space.
    const std::string usage = ProgramOptions::Usage({"FirstScene", "SecondScene"});
    for (const char* word : {"--help", "--version", "--profile", "--window", "--fullscreen", "--data", "--scene",
                             "--seed", "--assets", "--lang", "--verbose", "--screenshot", "--frames", "--script", "--quit-after",
                             "wait SECONDS", "tap PATH", "press PATH", "release", "drag PATH X Y", "move DX DY",
                             "type TEXT", "back", "shot NAME", "FirstScene, SecondScene"})
        EXPECT_NE(usage.find(word), std::string::npos) << word;
}

TEST(ProgramOptionsTest, WindowFitsNinetyPercentOfTheDesktopKeepingTheScreenShape) {
    // Ninety percent of 1920x1080 is 1728x972. The height binds: 972 / 2048 is about 0.4746, and
    // 1536 times that is 729.
    EXPECT_EQ(ProgramOptions::FitWindow(1536, 2048, 1920, 1080), std::make_pair(729, 972));
    // Here the height is 1296 and the width comes to about 598.9, so it is rounded to the nearest
    // pixel and not cut off.
    EXPECT_EQ(ProgramOptions::FitWindow(1170, 2532, 2560, 1440), std::make_pair(599, 1296));
    // Never larger than the screen itself; a narrow desktop narrows it further.
    EXPECT_EQ(ProgramOptions::FitWindow(400, 300, 3840, 2160), std::make_pair(400, 300));
    // The width binds this time: 90% of 600 is 540, half of 1080, so the height is halved to 960.
    EXPECT_EQ(ProgramOptions::FitWindow(1080, 1920, 600, 4000), std::make_pair(540, 960));
    // An unknown desktop leaves the screen's size.
    EXPECT_EQ(ProgramOptions::FitWindow(1080, 1920, 0, 0), std::make_pair(1080, 1920));
}

TEST(ProgramOptionsTest, DataAndAssetFoldersByPrecedence) {
    // The option goes before the environment, and that before the preferred folder. An environment
    // value that is empty or null counts as not set.
    EXPECT_EQ(ProgramOptions::ResolveDataFolder("opt", "env", "pref"), "opt");
    EXPECT_EQ(ProgramOptions::ResolveDataFolder("", "env", "pref"), "env");
    EXPECT_EQ(ProgramOptions::ResolveDataFolder("", "", "pref"), "pref");
    EXPECT_EQ(ProgramOptions::ResolveDataFolder("", nullptr, "pref"), "pref");

    namespace fs = std::filesystem;
    const fs::path exe = fs::temp_directory_path() / "kivo-options-test";
    // Folders left by an interrupted run would change the answers below, which depend on
    // games/assets and games/locale being absent at first.
    fs::remove_all(exe);
    fs::create_directories(exe / "games");
    // Installed: the folder given relative to the program's, wherever the tree was put.
    EXPECT_EQ(ProgramOptions::ResolveAssetsFolder("", (exe / "games").string(), "../share/games/kivo"),
              (exe / "share" / "games" / "kivo").string());
    // A build tree: the assets folder beside the program comes first.
    fs::create_directories(exe / "games" / "assets");
    // The same call as before now gives another answer, just because the folder beside the program
    // exists.
    EXPECT_EQ(ProgramOptions::ResolveAssetsFolder("", (exe / "games").string(), "../share/games/kivo"),
              (exe / "games" / "assets").string());
    // A folder named by option wins over the existing one and comes back as it was given.
    EXPECT_EQ(ProgramOptions::ResolveAssetsFolder("mine", (exe / "games").string(), "../share/games/kivo"), "mine");
    // The catalogues likewise: beside the program in a build tree, else the system's locale folder.
    EXPECT_EQ(ProgramOptions::ResolveLocaleFolder((exe / "games").string(), "../share/locale"),
              (exe / "share" / "locale").string());
    fs::create_directories(exe / "games" / "locale");
    EXPECT_EQ(ProgramOptions::ResolveLocaleFolder((exe / "games").string(), "../share/locale"),
              (exe / "games" / "locale").string());
    fs::remove_all(exe);
}

}  // namespace
