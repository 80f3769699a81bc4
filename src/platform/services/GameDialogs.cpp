/*
 * Offers each dialog to the presenter and, if that is missing or returns false, answers -1 so the
 * caller still hears back.
 */
#include "platform/services/GameDialogs.h"

#include <cstdio>

namespace engine {

void GameDialogs::Present(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                          Chosen onChosen) {
    if (presenter && presenter(title, text, buttons, onChosen)) return;
    if (verbose) std::fprintf(stderr, "dialog: cannot show \"%s\"\n", title.c_str());
    if (onChosen) onChosen(-1);
}

}  // namespace engine
