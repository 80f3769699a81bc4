/*
 * Copies SDL's per-user folder into a string before freeing SDL's buffer; null becomes empty.
 */
#include "platform/sdl/WindowFace.h"

#include <SDL.h>

namespace engine {

std::string WindowFace::SdlPrefFolder() {
    char* prefPath = SDL_GetPrefPath("KIVO Studio", "KIVO");
    const std::string folder = prefPath ? prefPath : "";
    SDL_free(prefPath);
    return folder;
}

}  // namespace engine
