#include "platform/input/ScaleGestureRecognizer.h"

#include <cmath>

namespace engine {

namespace {
// Closer than this the fingers are taken to touch: such a sample neither scales nor becomes the
// reference, so the product of the multipliers stays the ratio of the last distance to the first
// and never reaches 0, infinity or NaN.
constexpr float minDistance = 0.01f;
}  // namespace

void ScaleGestureRecognizer::StartTracking(Vec2 a, Vec2 b) {
    previousDistance = Vec2::Distance(a, b);
    scaleMultiplier = 1;
}

bool ScaleGestureRecognizer::PassedThreshold(Vec2 a, Vec2 b) const {
    // Until the gesture begins the previous distance is the one at the start.
    return std::fabs(Vec2::Distance(a, b) - previousDistance) >= thresholdPixels;
}

void ScaleGestureRecognizer::Measure(Vec2 a, Vec2 b) {
    const float distance = Vec2::Distance(a, b);
    if (!(distance >= minDistance)) {
        scaleMultiplier = 1;
        return;
    }
    scaleMultiplier = previousDistance >= minDistance ? distance / previousDistance : 1.0f;
    previousDistance = distance;
}

}  // namespace engine
