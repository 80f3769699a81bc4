#pragma once
#include <cstdint>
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
    // Of the worst frames, the engine's step (the rest is drawing).
    double infoWorstUpdateMs = 0;
    double moreGamesWorstUpdateMs = 0;
    uint64_t infoWorstBytes = 0;  // texture bytes uploaded in it
    uint64_t moreGamesWorstBytes = 0;
    // The frame that sent the popup's pictures to the GPU (0: none was needed).
    double infoUploadFrameMs = 0;
    double moreGamesUploadFrameMs = 0;
    BenchStats steadyMenu;  // menu frames before the first tap
};

PopupFigures RunPopupBench(engine::SdlRenderer& renderer);
