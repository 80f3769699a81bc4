#include "platform/ui/AspectRatioFitter.h"

#include <cmath>

#include "platform/scene/Element.h"

namespace engine {

void AspectRatioFitter::SetMode(Mode m) {
    mode = m;
    Apply();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    aspectRatio = ratio;
    Apply();
}

void AspectRatioFitter::Apply() {
    // A ratio that is not positive (or not a number) has no shape to keep.
    if (mode == Mode::None || !(aspectRatio > 0)) return;
    Element& e = Owner();
    const Vec2 now = e.Size();
    Vec2 size = now;
    switch (mode) {
        case Mode::WidthControlsHeight: size.y = now.x / aspectRatio; break;
        case Mode::HeightControlsWidth: size.x = now.y * aspectRatio; break;
        case Mode::FitInParent:
        case Mode::EnvelopeParent: {
            const Element* parent = e.Parent();
            if (!parent) return;
            const Vec2 p = parent->Size();
            const bool parentWider = p.y <= 0 || p.x / p.y > aspectRatio;
            // Fit takes the parent's height when the parent is wider; envelope its width.
            const bool byHeight = (mode == Mode::FitInParent) == parentWider;
            size = byHeight ? Vec2{p.y * aspectRatio, p.y} : Vec2{p.x, p.x / aspectRatio};
            const Vec2 centre{0.5f, 0.5f};
            if (e.AnchorMin() != centre || e.AnchorMax() != centre) e.SetAnchors(centre, centre);
            // Puts the rectangle's centre on the parent's centre whatever the pivot.
            const Vec2 position = (e.Pivot() - centre).Scaled(size);
            if (e.AnchoredPosition() != position) e.SetAnchoredPosition(position);
            break;
        }
        default: break;
    }
    // Sizes read back through the anchors may differ in the last bits; that is no change.
    const Vec2 diff = e.Size() - size;
    if (std::fabs(diff.x) > 1e-3f || std::fabs(diff.y) > 1e-3f) e.SetSize(size);
}

}  // namespace engine
