/*
 * Measures the turn of the line between two fingers as the difference of its angle from a stored
 * reference.
 */
#include "platform/input/RotateGestureRecognizer.h"

#include <cmath>

namespace engine {

namespace {
bool HasDirection(Vec2 a, Vec2 b) { return a.x != b.x || a.y != b.y; }
float LineAngle(Vec2 a, Vec2 b) { return std::atan2(b.y - a.y, b.x - a.x); }
// Keeps the turn the short way round: from 3.1 to -3.1 the difference is -6.2, which becomes about
// 0.083.
float Wrapped(float d) { return std::atan2(std::sin(d), std::cos(d)); }
}  // namespace

void RotateGestureRecognizer::StartTracking(Vec2 a, Vec2 b) {
    hasPreviousAngle = HasDirection(a, b);
    previousAngle = hasPreviousAngle ? LineAngle(a, b) : 0;
    rotationRadians = 0;
}

bool RotateGestureRecognizer::PassedThreshold(Vec2 a, Vec2 b) const {
    if (!HasDirection(a, b) || !hasPreviousAngle) return false;
    // Measure has not run yet at this point, so the reference is still the landing angle.
    return std::fabs(Wrapped(LineAngle(a, b) - previousAngle)) >= thresholdRadians;
}

void RotateGestureRecognizer::Measure(Vec2 a, Vec2 b) {
    rotationRadians = 0;
    if (!HasDirection(a, b)) return;
    const float angle = LineAngle(a, b);
    if (hasPreviousAngle) rotationRadians = Wrapped(angle - previousAngle);
    previousAngle = angle;
    hasPreviousAngle = true;
}

}  // namespace engine
