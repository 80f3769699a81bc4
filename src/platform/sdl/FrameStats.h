#pragma once
#include <SDL.h>

namespace engine {

class SdlRenderer;

// With --verbose, the window's frame rate and the cost of a frame, told every few seconds.
class FrameStats {
public:
    explicit FrameStats(Uint64 start = 0) : start(start) {}
    // Counts a frame whose update began at updateStart and its drawing at drawStart (both on SDL's
    // performance counter), which has just ended.
    void Count(Uint64 updateStart, Uint64 drawStart, const SdlRenderer& renderer);

private:
    Uint64 start = 0;
    int frames = 0;
    int presents = 0;
    double update = 0;
    double draw = 0;
    double redrawn = 0;
};

}  // namespace engine
