#pragma once
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "platform/input/InputEvent.h"
#include "platform/sdl/WindowMetrics.h"

namespace engine {

// What SDL's events mean to the game. Synthetic mouse events of touches are dropped; the mouse is
// pointer -1, fingers keep SDL's ids.
class SdlEventTranslator {
public:
    // Appends what one SDL event means to us (often nothing). Positions become pixels of the game
    // area, y up; a press outside the area is dropped (a move or release there is not, so that a
    // drag may leave it). A resize reports the area's new size.
    static void Translate(const SDL_Event& event, const WindowMetrics& metrics, std::vector<InputEvent>& out);
    static constexpr int64_t mousePointerId = -1;
};

}  // namespace engine
