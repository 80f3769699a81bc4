#include "platform/sdl/SdlTextInput.h"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__
// A phone's browser shows its keyboard only for a focused text field: the page keeps a hidden one
// (web/page.js) whose typing it hands to the game.
EM_JS(void, ShowPageKeyboard, (bool on), {
    if (Module.kivoKeyboard) Module.kivoKeyboard(on);
});
#endif

std::function<void(bool on)> SdlTextInputHook() {
    return [](bool on) {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
#ifdef __EMSCRIPTEN__
        ShowPageKeyboard(on);
#endif
    };
}

}  // namespace engine
