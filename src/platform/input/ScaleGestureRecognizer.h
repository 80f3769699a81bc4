#pragma once
#include "platform/input/GestureRecognizer.h"

namespace engine {

// Pinch: reports by what factor the distance between the two fingers changed.
class ScaleGestureRecognizer : public GestureRecognizer {
public:
    // Current distance over the distance at the previous update (the start, for Began); 1 when
    // either distance is 0 (fingers on one point) and at rest. Always finite and above 0.
    float ScaleMultiplier() const { return scaleMultiplier; }
    // How far the distance must change from the start, in pixels, before the gesture begins.
    float ThresholdPixels() const { return thresholdPixels; }
    void SetThresholdPixels(float pixels) { thresholdPixels = pixels; }

protected:
    void StartTracking(Vec2 a, Vec2 b) override;
    bool PassedThreshold(Vec2 a, Vec2 b) const override;
    void Measure(Vec2 a, Vec2 b) override;
    void ClearValues() override { scaleMultiplier = 1; }

private:
    float thresholdPixels = 10;
    float previousDistance = 0;
    float scaleMultiplier = 1;
};

}  // namespace engine
