// SdlApp's side of the data folder: which folder, its lock, and what the player is told when
// nothing can be kept.
#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/data/AtomicFile.h"
#include "platform/data/Preferences.h"
#include "platform/data/Translations.h"
#include "platform/desktop/AppQuit.h"
#include "platform/scene/Engine.h"
#include "platform/sdl/SdlApp.h"

namespace engine {

bool SdlApp::LockDataFolder(std::string& folder) {
    if (folder.empty()) {
        // Screenshots keep nothing unless asked to; a window's run means to keep the game.
        if (!options.ScreenshotMode())
            NoticeNothingKept(Tr("no folder for saved games could be found (neither XDG_DATA_HOME nor HOME names one)"));
        return true;
    }
    DataFolderLock::Result result = DataFolderLock::Acquire(folder);
    switch (result.outcome) {
        case DataFolderLock::Outcome::Held:
            dataLock = std::move(result.lock);
            // Nobody else writes here now: what a killed run left half-written can go.
            AtomicFile::RemoveStaleTemporaries(folder, dataLock->TakenAt());
            return true;
        case DataFolderLock::Outcome::Busy: {
            ReportStartFailure(
                result.holderPid > 0
                    ? Format(Tr("another KIVO (process %s) is already using the data folder '%s'; close it first, "
                                "or give this one another folder with --data DIR"),
                             {std::to_string(result.holderPid), folder})
                    : Format(Tr("another KIVO is already using the data folder '%s'; close it first, or give this "
                                "one another folder with --data DIR"),
                             {folder}));
            return false;
        }
        case DataFolderLock::Outcome::Refused:
            ReportStartFailure(Format(Tr("the lock file '%s/%s' is %s, not KIVO's; remove it, or give the game "
                                         "another folder with --data DIR"),
                                      {folder, DataFolderLock::fileName, result.reason}));
            return false;
        case DataFolderLock::Outcome::Failed:
            // Going on unguarded could let a second game write over this one's saves.
            ReportStartFailure(Format(Tr("the data folder '%s' cannot be locked (%s); close some programs and "
                                         "start KIVO again, or give the game another folder with --data DIR"),
                                      {folder, result.reason}));
            return false;
        case DataFolderLock::Outcome::Unavailable:
            // Nothing can be written there, by this game or another: nothing to guard.
            NoticeNothingKept(Format(Tr("the data folder '%s' cannot be used (%s)"), {folder, result.reason}));
            folder.clear();
            return true;
    }
    return true;
}

void SdlApp::NoticeNothingKept(const std::string& why) {
    if (nothingKeptNoticed) return;
    nothingKeptNoticed = true;
    const std::string cannot = Tr("KIVO cannot keep anything on this computer:");
    const std::string what = cannot + " " + why + ".";
    const std::string then =
        Tr("The game plays, but the settings, drinks and scores of this game are forgotten when it ends.");
    std::fprintf(stderr, "kivo: %s %s\n", what.c_str(), then.c_str());
    if (options.ScreenshotMode()) return;  // a window's run has its display by now
    // The box waits for the player; nothing is kept yet, so a signal meanwhile may end the
    // program at once.
    AppQuit::RemoveSignalHandlers();
    const std::string text = cannot + "\n" + why + ".\n\n" + then;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, Tr("KIVO will not remember this game").c_str(), text.c_str(),
                             nullptr);
    AppQuit::InstallSignalHandlers();
}

void SdlApp::NoticeUnreadSaves(Engine& engine) {
    const Preferences& prefs = engine.Prefs();
    if (prefs.KeptInMemory())
        NoticeNothingKept(Format(Tr("its saved game '%s' could not be read (%s); it is left as it is"),
                                 {prefs.FilePath(), prefs.ReadFailure()}));
}

}  // namespace engine
