#pragma once
#include "platform/ui/TexturedGraphic.h"

namespace engine {

// A picture element that can be shown partly: with a fill amount below 1 only the left part of
// the picture is drawn (the quad and its texture coordinates are cut alike). Hits still count
// over the whole rectangle.
class Image : public TexturedGraphic {
public:
    float FillAmount() const { return fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    void Draw(DrawList& list) const override { DrawPicture(list, fillAmount); }

private:
    float fillAmount = 1;
};

}  // namespace engine
