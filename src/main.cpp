/*
 * Turns the command line into options and runs the game on SDL; main's return value is the exit
 * code. Bad arguments end with 2, while help and version print their text and end with 0 before
 * any folder is looked up. Otherwise the executable's folder helps to find the assets and the
 * catalogues, the language is chosen, and only then is the app built and run.
 */
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "GameSetup.h"
#include "platform/data/LanguageChoice.h"
#include "platform/data/Translations.h"
#include "platform/desktop/ProgramOptions.h"
#include "platform/sdl/SdlApp.h"

int main(int argc, char** argv) {
    engine::ProgramOptions options;
    try {
        options = engine::ProgramOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::fprintf(stderr, "kivo: %s (see kivo --help)\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(engine::ProgramOptions::Usage(kivo::SceneNames()).c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(engine::ProgramOptions::VersionLine().c_str());
        return 0;
    }
    for (const std::string& warning : options.warnings) std::fprintf(stderr, "kivo: %s\n", warning.c_str());
    char* base = SDL_GetBasePath();
    // SDL can return null here, which becomes an empty folder. The text is copied before the
    // buffer is freed.
    const std::string executableFolder = base ? base : "";
    SDL_free(base);
    options.assetsFolder =
        engine::ProgramOptions::ResolveAssetsFolder(options.assetsFolder, executableFolder, KIVO_ASSETS_FROM_PROGRAM);

    const std::string localeFolder = engine::ProgramOptions::ResolveLocaleFolder(executableFolder, KIVO_LOCALE_FROM_PROGRAM);
    const std::string language = engine::Translations::Choose(
        localeFolder, engine::LanguageChoice::Preferred(options.language, [](const char* name) { return std::getenv(name); }));
    if (options.verbose)
        std::fprintf(stderr, "kivo: texts in %s (catalogues in %s)\n", language.empty() ? "English" : language.c_str(),
                     localeFolder.c_str());

    engine::SdlApp app(options);
    return app.Run(kivo::SetupGame);
}
