#include "platform/data/Random.h"

#include <algorithm>

namespace engine {

// Both draws are written out rather than left to the standard distributions, whose results
// differ between standard libraries: a seed gives the same numbers on every platform.

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Reject the top partial bucket so that every value is equally likely.
    const uint32_t limit = UINT32_MAX - (UINT32_MAX % span + 1) % span;
    uint32_t r;
    do {
        r = static_cast<uint32_t>(generator());
    } while (r > limit);
    return static_cast<int>(static_cast<int64_t>(min) + r % span);
}

float Random::Range(float min, float max) {
    constexpr uint32_t top = (1u << 24) - 1;
    const uint32_t k = static_cast<uint32_t>(generator()) >> 8;
    if (k == 0) return min;
    if (k == top) return max;
    const double v = min + (static_cast<double>(max) - min) * k / top;
    return static_cast<float>(
        std::clamp(v, static_cast<double>(std::min(min, max)), static_cast<double>(std::max(min, max))));
}

}  // namespace engine
