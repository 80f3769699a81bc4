#include "platform/sdl/SdlTextInput.h"

#include <SDL.h>

namespace engine {

std::function<void(bool on)> SdlTextInputHook() {
    return [](bool on) {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    };
}

}  // namespace engine
