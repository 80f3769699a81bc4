#pragma once
#include "platform/input/GestureRecognizer.h"

namespace engine {

// Twist: reports how far the line between the two fingers turned.
class RotateGestureRecognizer : public GestureRecognizer {
public:
    // Change of the line's angle since the previous update (the start, for Began), in radians,
    // in (-pi, pi], counter-clockwise on screen (y up) positive; 0 at rest.
    float RotationRadians() const { return rotationRadians; }
    // How far the line must turn from the start, in radians, before the gesture begins.
    float ThresholdRadians() const { return thresholdRadians; }
    void SetThresholdRadians(float radians) { thresholdRadians = radians; }

protected:
    void StartTracking(Vec2 a, Vec2 b) override;
    bool PassedThreshold(Vec2 a, Vec2 b) const override;
    void Measure(Vec2 a, Vec2 b) override;
    void ClearValues() override { rotationRadians = 0; }

private:
    float thresholdRadians = 0.05f;
    // Fingers on the same pixel give no direction: such a sample neither turns nor becomes the
    // reference, and a pair that lands on one pixel cannot begin a twist.
    bool hasPreviousAngle = false;
    float previousAngle = 0;
    float rotationRadians = 0;
};

}  // namespace engine
