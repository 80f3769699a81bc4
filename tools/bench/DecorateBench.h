#pragma once
#include "BenchStats.h"

// The decorate station on a tablet, headless: the engine's frame (no drawing) with 50 stickers on
// the drink while two fingers pinch and twist the newest, and entering the scene with its three
// lists once the pictures are loaded.
struct DecorateFigures {
    int stickers = 0;
    bool newestTurned = false;  // the gestures reached the newest sticker
    int entries = 0;            // list entries built by the last entry into the scene
    BenchStats pinchFrame;  // Engine::RunFrame while the fingers move every frame
    BenchStats enter;       // LoadSceneNow("Decorate") and its first frame, warm
};

DecorateFigures RunDecorateBench(int frames, int entries);
