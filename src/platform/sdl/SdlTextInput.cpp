/*
 * Builds a callable that switches SDL's text input first, then passes the same flag on.
 */
#include "platform/sdl/SdlTextInput.h"

#include <SDL.h>

namespace engine {

std::function<void(bool on)> SdlTextInputHook(std::function<void(bool on)> also) {
    return [also = std::move(also)](bool on) {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
        // Calling an empty std::function would throw.
        if (also) also(on);
    };
}

}  // namespace engine
