#pragma once
#include "platform/scene/Component.h"

namespace engine {

// Keeps its element at a width / height ratio. Applies when it wakes, every frame, and at once
// when its mode or ratio is set.
//   WidthControlsHeight, HeightControlsWidth: one side follows the other.
//   FitInParent: the largest size of that ratio inside the parent, centred on the parent.
//   EnvelopeParent: the smallest size of that ratio that covers the parent, centred on it.
class AspectRatioFitter : public Component {
public:
    enum class Mode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    Mode GetMode() const { return mode; }
    void SetMode(Mode m);
    float AspectRatio() const { return aspectRatio; }
    void SetAspectRatio(float ratio);
    void Apply();

protected:
    void Awake() override { Apply(); }
    void Update() override { Apply(); }

private:
    Mode mode = Mode::None;
    float aspectRatio = 1;
};

}  // namespace engine
