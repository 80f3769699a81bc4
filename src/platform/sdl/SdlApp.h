#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/data/DataFolderLock.h"
#include "platform/desktop/AppLog.h"
#include "platform/desktop/ProgramOptions.h"

namespace engine {

class Engine;
class ScreenshotScript;
class SdlRenderer;
class WindowFace;
struct DeviceProfile;
struct EngineConfig;
struct GameArea;

// The desktop program: a window with the frame loop, or the offscreen screenshot mode.
//
// Window mode: the engine and its services, the first scene, then the window (SdlWindow) and the
// frame step (WindowFrame), which this build's face (WindowFace) calls once a display refresh. An
// exception that escapes a frame is reported on standard error (the first one, or every one with
// --verbose) and the loop goes on.
//
// Screenshot mode: no display; the profile's full screen size; frames of exactly 1/60 s.
class SdlApp {
public:
    using GameSetup = std::function<void(Engine&)>;

    explicit SdlApp(ProgramOptions options);
    // Runs the program to its end; returns the exit code (1: the assets folder or the data folder
    // cannot serve; 2: no display or a bad start-up argument).
    int Run(const GameSetup& setupGame);

    // Why the assets folder cannot serve, or empty when it can: a folder that lists and holds
    // something.
    static std::string AssetsProblem(const std::string& folder);
    // Pictures are rasterised at the size this screen shows them; a larger screen makes them again.
    static void FitPictures(Engine& engine, int screenWidth, int screenHeight);

private:
    int RunWindow(const GameSetup& setupGame);
    int WindowLoop(const GameSetup& setupGame, WindowFace& face);
    // The engine's settings for a window's run: the saves in the face's folder unless told otherwise.
    EngineConfig WindowConfig(const WindowFace& face) const;
    void InstallServices(Engine& engine, const DeviceProfile& profile, const std::string& dataFolder, WindowFace& face);
    // The game set up and its first scene made before the window opens, laid out on the area the
    // window will have; false when the scene is unknown.
    bool MakeFirstScene(Engine& engine, const GameSetup& setupGame, const GameArea& expected, int width, int height);
    int RunScreenshots(const GameSetup& setupGame);
    // Reads the script, if any, and makes the screenshots' folder; an exit code when either fails.
    int PrepareScreenshots(std::optional<ScreenshotScript>& script);
    // The headless set, with the saves and the kept pictures where the screenshots' run keeps them.
    void InstallScreenshotServices(Engine& engine, const DeviceProfile& profile, const std::string& dataFolder);
    // Runs the script, or the frames asked for, and writes the pictures; 1 when one cannot be.
    int TakeScreenshots(Engine& engine, SdlRenderer& renderer, std::optional<ScreenshotScript>& script);
    // Creates the engine's start: game setup and the first scene. False when the scene is unknown.
    bool StartGame(Engine& engine, const GameSetup& setupGame);
    // Starts the rasters of the pictures the world would draw now on the area of a target of
    // width x height (the first frame's, before the window opens).
    static void AskForFirstFrame(Engine& engine, const GameArea& area, int width, int height);
    // Takes the data folder for this run; false (after saying why, in a message box too) when it
    // cannot be had: another game holds it, something else stands in the lock's place, or the
    // lock cannot be taken now. A folder that can hold nothing is given up (emptied): the run
    // keeps everything in memory, and says so once.
    bool LockDataFolder(std::string& folder);
    // Tells the player once, in a box for a window, that nothing of this run will be kept.
    void NoticeNothingKept(const std::string& why);
    // The same, when the preference file was there but could not be read.
    void NoticeUnreadSaves(Engine& engine);
    // Says why the game cannot start, on standard error and, for a window, in a message box.
    void ReportStartFailure(const std::string& why) const;

    ProgramOptions options;
    AppLog log;
    std::unique_ptr<DataFolderLock> dataLock;
    bool nothingKeptNoticed = false;
};

}  // namespace engine
