#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/data/DataFolderLock.h"
#include "platform/input/InputEvent.h"
#include "platform/desktop/ProgramOptions.h"

namespace engine {

class Engine;
struct GameArea;

// The desktop program: a window with the frame loop, or the offscreen screenshot mode.
//
// Window mode: SDL events become InputEvents for the Input service (synthetic mouse events of
// touches are dropped; the mouse is pointer -1, fingers keep SDL's ids), the engine runs one frame
// per display refresh and the renderer presents with vsync; without vsync the loop sleeps until the
// next frame. An exception that escapes a frame is reported on standard error (the first one, or
// every one with --verbose) and the loop goes on.
//
// Screenshot mode: no display; the profile's full screen size; frames of exactly 1/60 s.
class SdlApp {
public:
    using GameSetup = std::function<void(Engine&)>;

    explicit SdlApp(ProgramOptions options);
    // Runs the program to its end; returns the exit code (1: the assets folder or the data folder
    // cannot serve; 2: no display or a bad start-up argument).
    int Run(const GameSetup& setupGame);

    // What Translate needs to know about the window: its size in SDL's units and in pixels, and
    // the game area in pixels (y up; a size of 0: the whole window).
    struct WindowMetrics {
        int windowWidth = 0;
        int windowHeight = 0;
        int pixelWidth = 0;
        int pixelHeight = 0;
        bool hasBackKey = false;
        int areaX = 0;
        int areaY = 0;
        int areaWidth = 0;
        int areaHeight = 0;
    };
    // Appends what one SDL event means to us (often nothing). Positions become pixels of the game
    // area, y up; a press outside the area is dropped (a move or release there is not, so that a
    // drag may leave it). A resize reports the area's new size.
    static void Translate(const SDL_Event& event, const WindowMetrics& metrics, std::vector<InputEvent>& out);
    static constexpr int64_t mousePointerId = -1;
    // Why the assets folder cannot serve, or empty when it can: a folder that lists and holds
    // something.
    static std::string AssetsProblem(const std::string& folder);

private:
    int RunWindow(const GameSetup& setupGame);
    int WindowLoop(const GameSetup& setupGame);
    int RunScreenshots(const GameSetup& setupGame);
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
    // The per-user data folder by the XDG rules (the browser's: SDL's); empty when none is known.
    static std::string DefaultDataFolder();
    // Tells the player once, in a box for a window, that nothing of this run will be kept.
    void NoticeNothingKept(const std::string& why);
    // The same, when the preference file was there but could not be read.
    void NoticeUnreadSaves(Engine& engine);
    // With --verbose, one line: the step of the start just done and the time since the program began.
    void MarkStart(const char* step) const;
    // Says why the game cannot start, on standard error and, for a window, in a message box.
    void ReportStartFailure(const std::string& why) const;
    // Runs fn, reporting an escaping exception instead of passing it on.
    void Guarded(const char* what, const std::function<void()>& fn);

    ProgramOptions options;
    int errorsReported = 0;
    std::unique_ptr<DataFolderLock> dataLock;
    bool nothingKeptNoticed = false;
};

}  // namespace engine
