#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

#include <cstdio>

namespace engine {

bool SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    if (verbose) std::fprintf(stderr, "url: cannot open %s (%s)\n", url.c_str(), SDL_GetError());
    return false;
}

}  // namespace engine
