#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

namespace engine {

bool SdlUrlOpener::Open(const std::string& url) {
    // The store links are a phone's; the desktop has its own software centre and browser.
    const std::string link = ForDesktop(url, std::strcmp(SDL_GetPlatform(), "Linux") == 0);
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    if (verbose) std::fprintf(stderr, "url: cannot open %s (%s)\n", link.c_str(), SDL_GetError());
    return false;
}

}  // namespace engine
