/*
 * Turns a title, a text and a list of buttons into one blocking SDL message box and hands back the
 * index of the button picked, or -1.
 */
#include "platform/sdl/SdlDialogs.h"

#include <SDL.h>

#include <cstdio>

namespace engine {

int SdlDialogs::Choose(const std::string& title, const std::string& text, const std::vector<std::string>& buttons) {
    std::vector<SDL_MessageBoxButtonData> data;
    data.reserve(buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        Uint32 flags = 0;
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        // With three buttons Return picks 0 and Escape picks 2; a lone button answers to both
        // keys.
        if (i + 1 == buttons.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back({flags, static_cast<int>(i), buttons[i].c_str()});
    }
    SDL_MessageBoxData box{};
    // Buttons in the order given, whatever the desktop's habit.
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = SDL_GetKeyboardFocus();  // over the game window when it has focus
    box.title = title.c_str();
    box.message = text.c_str();
    box.numbuttons = static_cast<int>(data.size());
    box.buttons = data.data();
    // Stays -1 when the box is closed without a button, so that reads the same as a failure.
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        if (verbose) std::fprintf(stderr, "dialog: cannot show \"%s\" (%s)\n", title.c_str(), SDL_GetError());
        return -1;
    }
    return chosen;
}

}  // namespace engine
