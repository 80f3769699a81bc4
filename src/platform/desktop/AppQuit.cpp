#include "platform/desktop/AppQuit.h"

#include <csignal>

#include "platform/data/RasterSlot.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/services/AppEvents.h"

namespace engine {

namespace {

volatile std::sig_atomic_t pendingSignal = 0;
constexpr int quitSignals[] = {SIGTERM, SIGINT, SIGHUP};
struct sigaction previous[std::size(quitSignals)];
bool installed = false;

extern "C" void NoteQuitSignal(int signal) {
    pendingSignal = signal;
    // A frame waiting for a picture stops waiting, so that the loop hears of the signal.
    RasterSlot::StopWaiting(true);
}

}  // namespace

void AppQuit::InstallSignalHandlers() {
    if (installed) return;
    struct sigaction action {};
    action.sa_handler = NoteQuitSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a sleeping frame loop wakes up. SA_RESETHAND: a second signal is not ignored.
    action.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < std::size(quitSignals); ++i) sigaction(quitSignals[i], &action, &previous[i]);
    // A write past the file size limit (ulimit -f) then fails like a full disk, reported and
    // with the old file kept, instead of ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    installed = true;
}

void AppQuit::RemoveSignalHandlers() {
    if (installed)
        for (std::size_t i = 0; i < std::size(quitSignals); ++i) sigaction(quitSignals[i], &previous[i], nullptr);
    installed = false;
    pendingSignal = 0;
    RasterSlot::StopWaiting(false);
}

int AppQuit::PendingSignal() { return pendingSignal; }

void AppQuit::Launch(Engine& engine) {
    if (Input* input = engine.FindService<Input>()) input->Push(FocusChanged{true});
}

void AppQuit::Finish(Engine& engine, const StepFunction& step, float frameSeconds) {
    Input* input = engine.FindService<Input>();
    if (input) {
        // What the last frame applied decides whether the game still has the focus to lose.
        const AppEvents* events = engine.FindService<AppEvents>();
        if (!events || events->HasFocus()) input->Push(FocusChanged{false});
        input->Push(QuitRequested{});
        if (step) step(frameSeconds);
    }
    engine.Prefs().Save();
}

}  // namespace engine
