#pragma once
#include <cstdint>

#include "BenchStats.h"

// One frame of the cleaning minigame while the child sprays, with all ten splashes falling and
// tested against the water every frame (the engine's frame only: no drawing).
struct CleaningFrameFigures {
    int splashes = 0;
    bool spraying = false;  // the water was on in every frame measured
    uint64_t allocations = 0;  // the most in one frame
    int framesAllocating = 0;
    BenchStats frame;
};

CleaningFrameFigures RunCleaningFrameBench(int frames);
