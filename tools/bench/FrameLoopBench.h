#pragma once
#include "BenchStats.h"

// The engine's frame over a user-interface tree of about 2,000 elements, 500 of them tweening
// and some turning themselves each frame, with the input hooks installed and nothing drawn.
struct FrameLoopFigures {
    int elements = 0;
    size_t tweens = 0;
    BenchStats frame;     // Engine::RunFrame
    BenchStats drawList;  // the renderer's walk over the same tree, without SDL
};

FrameLoopFigures RunFrameLoopBench(int frames);
