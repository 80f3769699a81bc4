#pragma once
#include <functional>

namespace engine {

class Engine;

// How the desktop program starts and ends, as a phone would show it to the game: the application
// gains focus when it starts, and goes to the background before it is ended. Closing the window,
// SIGTERM, SIGINT and SIGHUP all end it this way, so the game records the session and schedules its
// reminders, and the preferences are saved.
class AppQuit {
public:
    using StepFunction = std::function<void(float frameSeconds)>;

    // The handlers only note the signal; the frame loop reads it with PendingSignal() and ends.
    // A second signal of the same kind ends the program at once, for a game that hangs. The file
    // size limit's signal is ignored for good: a write past it fails as on a full disk.
    static void InstallSignalHandlers();
    // Puts back the handlers that were there before and forgets a pending signal.
    static void RemoveSignalHandlers();
    // The signal that asked the program to end, or 0.
    static int PendingSignal();

    // Queues the focus that a launched application gains; the next frame delivers it.
    static void Launch(Engine& engine);
    // Queues the loss of focus (unless the application lost it already) and the quit, runs the
    // frame in which the game hears of both, then saves the preferences.
    static void Finish(Engine& engine, const StepFunction& step, float frameSeconds = 1.0f / 60);
};

}  // namespace engine
