#pragma once
#include <cstdint>
#include <string>

#include "BenchStats.h"

namespace engine {
class SdlRenderer;
}

// 300 textured, tinted quads (a third of them turned) on a 1080 x 1920 target: our renderer
// drawing them from the live world, beside raw SDL_RenderGeometry drawing the same quads from
// vertices prepared once, on the same SDL renderer, frame by frame in turn.
struct RenderFigures {
    std::string backend;
    int width = 0;
    int height = 0;
    BenchStats ours;
    BenchStats rawPerQuad;   // one SDL_RenderGeometry call a quad
    BenchStats rawBatched;   // one call per run of quads with the same texture, as ours does
    uint64_t firstFrameBytes = 0;
    uint64_t idleFrameBytesMax = 0;  // over the measured frames, where nothing changes
};

RenderFigures RunRenderBench(engine::SdlRenderer& renderer, int frames);
