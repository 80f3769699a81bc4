#include "platform/input/ScaleGestureRecognizer.h"

#include <cmath>

namespace engine {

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
    scaleMultiplier = previousDistance > 0 ? distance / previousDistance : 1.0f;
    previousDistance = distance;
}

}  // namespace engine
