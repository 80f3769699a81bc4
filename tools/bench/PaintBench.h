#pragma once
#include "BenchStats.h"

namespace engine {
class SdlRenderer;
}

// One stamp on the drink's cup, written and uploaded as the station does it, beside the plain
// row-by-row copy of the same block; and entering the cup and lid station from the main menu.
struct PaintFigures {
    int brushSize = 64;
    BenchStats dab;          // Paint() with its upload, on the 320 x 587 cup texture
    BenchStats blockCopy;    // copying the same block of a 320 x 587 texture row by row
    BenchStats dabOnly;      // Paint() alone, without the upload
    BenchStats dabLarge;     // the dab on a texture four times larger (640 x 1174)
    BenchStats copyLarge;    // the block copy on that texture
    BenchStats dragFrame;    // a frame of a brush drag across the cup: input, dab, everything but drawing
    BenchStats dragDrawn;    // drawing such a frame offscreen at the tablet's size
    BenchStats dragUpload;   // texture bytes uploaded in each of those frames
    BenchStats enterFrame;   // the frame that builds the station, warm
    BenchStats firstFrame;   // the station's first frame after it (its start-up: lists, panels)
    BenchStats firstDrawn;   // drawing that first frame offscreen at the tablet's size
};

// All times in milliseconds; each dab or copy sample is the mean of a batch.
PaintFigures RunPaintBench(engine::SdlRenderer& renderer, int samples);
