#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/input/InputEvent.h"
#include "platform/sdl/FrameStats.h"
#include "platform/sdl/WindowMetrics.h"

namespace engine {

class AppLog;
class Device;
class Engine;
class Input;
class SdlMixerAudio;
class SdlWindow;
class WindowFace;
struct GameArea;
struct ProgramOptions;

// One frame of the window, the step that both faces' loops call: SDL's events become the game's
// input, the engine runs its frame, the renderer draws and presents it. A window out of sight
// takes the game to the background, as a phone would: it loses its focus, and nothing is drawn
// or heard until it is back.
class WindowFrame {
public:
    WindowFrame(Engine& engine, SdlWindow& window, WindowFace& face, AppLog& log, const ProgramOptions& options);
    // Measures the window and tells the game what it found, then launches the game: it has the
    // focus from the first frame on. expected: the area the first scene was laid out on.
    void Start(const GameArea& expected, const std::string& profileName);
    // One turn of the loop; false when the game is to end.
    bool Step();

    // Waits up to ms for an event, and handles the one that comes.
    void WaitForEvent(int ms);
    // Whether the game is to end: a quit was asked for, or a signal came.
    bool Ending() const;
    // What is left of the display's period since this frame began, in seconds (below 0: late).
    double SecondsLeft() const;
    double Period() const { return period; }
    Engine& GameEngine() const { return engine; }
    SdlWindow& Window() const { return window; }
    const WindowMetrics& Metrics() const { return metrics; }

private:
    void Handle(const SDL_Event& e);
    // Gives the game what it should hear of an event: a change of focus only when it changes.
    void Push(InputEvent event);
    // Measures the window again and lays the game out on it.
    void Measure();
    void GoAway();
    void ComeBack();
    void RunEngineFrame(float dt);
    void AfterFirstFrame();
    void OpenSoundOnceAllowed();
    void NoteWindowPixels(uint64_t pixels);
    void ReleaseMemoryWhenDue();

    Engine& engine;
    SdlWindow& window;
    WindowFace& face;
    AppLog& log;
    const ProgramOptions& options;
    Device* device = nullptr;
    Input* input = nullptr;
    SdlMixerAudio* mixer = nullptr;
    WindowMetrics metrics;
    std::vector<InputEvent> events;

    double frequency = 1;
    double period = 1.0 / 60;
    Uint64 last = 0;
    Uint64 frameStart = 0;
    int frames = 0;
    bool quit = false;
    // The game's focus as a phone game has it: given at the start, then told once per change,
    // whether the window lost the keyboard or went out of sight.
    bool focused = false;
    bool away = false;
    bool soundOpened = false;
    FrameStats stats;
    // After a much larger window, the pixels made for it are made again smaller and freed; the
    // allocator is then asked to give the freed memory back, a few seconds later, when that is done.
    uint64_t largestPixels = 0;
    Uint64 releaseAt = 0;
    int releasesLeft = 0;
};

}  // namespace engine
