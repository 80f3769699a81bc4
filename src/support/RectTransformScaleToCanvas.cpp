#include "support/RectTransformScaleToCanvas.h"

#include "platform/ui/Canvas.h"

namespace kivo {

void RectTransformScaleToCanvas::Awake() {
    if (!scaleToCanvas) return;
    const auto [l, r, t, b] = leftRightTopBottom;
    const engine::Vec2 canvasSize = scaleToCanvas->Owner().Size();
    Owner().SetSize({canvasSize.x - (l + r), canvasSize.y - (t + b)});
    // Top minus bottom: a larger top margin moves the element up.
    if (shouldPositionToOffset) Owner().SetAnchoredPosition({(l - r) / 2, (t - b) / 2});
}

}  // namespace kivo
