/*
 * Evaluates easing curves in closed form, settling both ends before a curve is chosen.
 */
#include "platform/time/Easing.h"

#include <cmath>

namespace engine {

float Evaluate(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr float pi = 3.14159265358979f;
    constexpr float back = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return std::sin(t * pi / 2);
        case Ease::InOutSine: return -(std::cos(pi * t) - 1) / 2;
        // Dips below 0 on the way: t = 0.5 gives about -0.088, so callers must accept results
        // outside [0, 1]. OutBack mirrors it and gives about 1.088 there.
        case Ease::InBack: return (back + 1) * t * t * t - back * t * t;
        case Ease::OutBack: {
            const float u = t - 1;
            return 1 + (back + 1) * u * u * u + back * u * u;
        }
        case Ease::OutBounce: {
            constexpr float n = 7.5625f, d = 2.75f;
            // Each arc is a parabola shifted to its own lowest point. As n equals d squared,
            // neighbouring arcs meet at 1: at t = 2 / d the second gives 0.25 + 0.75 and the third
            // 0.0625 + 0.9375.
            if (t < 1 / d) return n * t * t;
            if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
            if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
            t -= 2.625f / d;
            return n * t * t + 0.984375f;
        }
    }
    return t;
}

}  // namespace engine
