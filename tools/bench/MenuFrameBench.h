#pragma once
#include <cstdint>

#include "BenchStats.h"

// The game's main menu, offscreen at the tablet's size, after it has settled: heap allocations
// (operator new) of one more frame of the engine and of its drawing.
struct MenuFrameFigures {
    int quads = 0;
    uint64_t frameAllocations = 0;   // Engine::RunFrame, the most over the frames measured
    int framesAllocating = 0;        // frames whose engine step allocated at all (a tween restarting)
    uint64_t renderAllocations = 0;  // the renderer's walk, the draw list and SDL submission
    BenchStats render;
};

MenuFrameFigures RunMenuFrameBench(int frames);
