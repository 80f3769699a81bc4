#pragma once
#include <string>

#include "BenchStats.h"

namespace engine {
class SdlRenderer;
}

// The main menu in a window, as kivo draws it (pictures at the window's scale, no disk cache):
// the frames (the engine's step and the drawing) from a tap on the info button until its popup
// has settled, and the same for the more-games popup, each opened for the first time.
struct PopupFigures {
    double firstMenuFrameMs = 0;
    double infoWorstMs = 0;
    double moreGamesWorstMs = 0;
    BenchStats steadyMenu;  // menu frames before the first tap
};

PopupFigures RunPopupBench(engine::SdlRenderer& renderer);
