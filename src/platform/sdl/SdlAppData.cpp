// SdlApp's side of the data folder: which folder, its lock, and what the player is told when
// nothing can be kept.
#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/data/AtomicFile.h"
#include "platform/data/Preferences.h"
#include "platform/desktop/AppQuit.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlApp.h"

namespace engine {

bool SdlApp::LockDataFolder(std::string& folder) {
    if (folder.empty()) {
        // Screenshots keep nothing unless asked to; a window's run means to keep the game.
        if (!options.ScreenshotMode())
            NoticeNothingKept("no folder for saved games could be found (neither XDG_DATA_HOME nor HOME names one)");
        return true;
    }
    DataFolderLock::Result result = DataFolderLock::Acquire(folder);
    const std::string another = " or give the game another folder with --data DIR";
    switch (result.outcome) {
        case DataFolderLock::Outcome::Held:
            dataLock = std::move(result.lock);
            // Nobody else writes here now: what a killed run left half-written can go.
            AtomicFile::RemoveStaleTemporaries(folder, dataLock->TakenAt());
            return true;
        case DataFolderLock::Outcome::Busy: {
            const std::string who = result.holderPid > 0 ? " (process " + std::to_string(result.holderPid) + ")" : "";
            ReportStartFailure("another KIVO" + who + " is already using the data folder '" + folder +
                               "'; close it first, or give this one another folder with --data DIR");
            return false;
        }
        case DataFolderLock::Outcome::Refused:
            ReportStartFailure("the lock file '" + folder + "/" + DataFolderLock::fileName + "' is " + result.reason +
                               ", not KIVO's; remove it," + another);
            return false;
        case DataFolderLock::Outcome::Failed:
            // Going on unguarded could let a second game write over this one's saves.
            ReportStartFailure("the data folder '" + folder + "' cannot be locked (" + result.reason +
                               "); close some programs and start KIVO again," + another);
            return false;
        case DataFolderLock::Outcome::Unavailable:
            // Nothing can be written there, by this game or another: nothing to guard.
            NoticeNothingKept("the data folder '" + folder + "' cannot be used (" + result.reason + ")");
            folder.clear();
            return true;
    }
    return true;
}

void SdlApp::NoticeNothingKept(const std::string& why) {
    if (nothingKeptNoticed) return;
    nothingKeptNoticed = true;
    const std::string what = "KIVO cannot keep anything on this computer: " + why + ".";
    const std::string then = "The game plays, but the settings, drinks and scores of this game are forgotten when it ends.";
    std::fprintf(stderr, "kivo: %s %s\n", what.c_str(), then.c_str());
    if (options.ScreenshotMode()) return;  // a window's run has its display by now
    // The box waits for the player; nothing is kept yet, so a signal meanwhile may end the
    // program at once.
    AppQuit::RemoveSignalHandlers();
    const std::string text = "KIVO cannot keep anything on this computer:\n" + why + ".\n\n" + then;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "KIVO will not remember this game", text.c_str(), nullptr);
    AppQuit::InstallSignalHandlers();
}

void SdlApp::NoticeUnreadSaves(Engine& engine) {
    const Preferences& prefs = engine.Prefs();
    if (prefs.KeptInMemory())
        NoticeNothingKept("its saved game '" + prefs.FilePath() + "' could not be read (" + prefs.ReadFailure() +
                          "); it is left as it is");
}

}  // namespace engine
