#pragma once
#include <cstdint>

namespace engine {

// Time as the game sees it. The engine advances it once per frame.
struct FrameClock {
    float deltaTime = 0;          // scaled: 0 while timeScale is 0
    float unscaledDeltaTime = 0;  // real frame time, capped
    float timeScale = 1;
    float maxDeltaTime = 0.1f;    // a stall (a blocking dialog) counts as at most this long
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    uint64_t frameCount = 0;      // frames started so far; the current frame's number

    void Advance(float rawDelta) {
        if (rawDelta < 0) rawDelta = 0;
        unscaledDeltaTime = rawDelta > maxDeltaTime ? maxDeltaTime : rawDelta;
        deltaTime = unscaledDeltaTime * (timeScale > 0 ? timeScale : 0);
        time += deltaTime;
        unscaledTime += unscaledDeltaTime;
        ++frameCount;
    }
};

}  // namespace engine
