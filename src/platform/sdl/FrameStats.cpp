/*
 * Adds up the cost of each frame and prints averages to stderr once at least five seconds have
 * passed, then starts afresh. Count runs after drawing, because it takes the current time as the
 * frame's end.
 */
#include "platform/sdl/FrameStats.h"

#include <algorithm>
#include <cstdio>

#include "platform/sdl/SdlRenderer.h"

namespace engine {

void FrameStats::Count(Uint64 updateStart, Uint64 drawStart, const SdlRenderer& renderer) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    ++frames;
    if (renderer.PresentedLastFrame()) ++presents;
    // Sums fractions of the target, averaged when printed; the floor of 1 avoids dividing by zero
    // for an empty target.
    redrawn += static_cast<double>(renderer.DrawnPixelsLastFrame()) /
               std::max(1.0, static_cast<double>(renderer.TargetWidth()) * renderer.TargetHeight());
    update += (drawStart - updateStart) / frequency;
    draw += (SDL_GetPerformanceCounter() - drawStart) / frequency;
    if ((SDL_GetPerformanceCounter() - start) / frequency < 5.0) return;
    const double seconds = (SDL_GetPerformanceCounter() - start) / frequency;
    std::fprintf(stderr,
                 "kivo: %.1f frames/s, %.1f presented; %.2f ms update and %.2f ms drawing a frame, "
                 "%.1f %% of the screen drawn again\n",
                 frames / seconds, presents / seconds, 1000.0 * update / frames, 1000.0 * draw / frames,
                 100.0 * redrawn / frames);
    *this = FrameStats(SDL_GetPerformanceCounter());
}

}  // namespace engine
