#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/input/Camera.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/scene/Element.h"

namespace engine {

float Canvas::ScaleFor(Vec2 reference, int screenWidth, int screenHeight) {
    float s = 1;
    if (reference.x > 0 && reference.y > 0)
        s = std::min(static_cast<float>(screenWidth) / reference.x, static_cast<float>(screenHeight) / reference.y);
    return s > 0 ? s : 1;
}

void Canvas::FitToScreen(int screenWidth, int screenHeight) {
    const float w = static_cast<float>(screenWidth);
    const float h = static_cast<float>(screenHeight);
    const float s = ScaleFor(referenceResolution, screenWidth, screenHeight);
    scaleFactor = s;

    // Every setter dirties the whole subtree's transforms, and this runs each frame: set only what changed.
    Element& e = Owner();
    const Vec2 pivot{0.5f, 0.5f};
    const Vec2 size{w / s, h / s};
    const Vec3 scale{s, s, 1};
    if (e.Pivot() != pivot) e.SetPivot(pivot);
    if (e.Size() != size) e.SetSize(size);
    if (e.LocalScale() != scale) e.SetLocalScale(scale);
    const Vec3 position{w / 2, h / 2, 0};
    if (e.LocalPosition() != position) e.SetLocalPosition(position);
}

void Canvas::Awake() { FitToScreen(Camera::ScreenWidth(), Camera::ScreenHeight()); }

std::vector<Element*> Canvas::TopLevelsInDrawOrder(const Element& world) {
    std::vector<Element*> out;
    TopLevelsInDrawOrder(world, out);
    return out;
}

void Canvas::TopLevelsInDrawOrder(const Element& world, std::vector<Element*>& out) {
    out.clear();
    for (auto& child : world.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        const Canvas* canvas = child->GetComponent<Canvas>();
        if (canvas && !canvas->Enabled()) continue;
        out.push_back(child.get());
    }
    // Stable, so ties keep tree order; no key storage needed.
    auto key = [](const Element* e) {
        const Canvas* canvas = e->GetComponent<Canvas>();
        return canvas ? static_cast<float>(canvas->SortingOrder()) : -0.5f;
    };
    // Insertion sort: a handful of top levels, and std::stable_sort may allocate a buffer.
    for (size_t i = 1; i < out.size(); ++i) {
        Element* e = out[i];
        const float k = key(e);
        size_t j = i;
        for (; j > 0 && key(out[j - 1]) > k; --j) out[j] = out[j - 1];
        out[j] = e;
    }
}

namespace {
// Parents before children, so that a fitter inside a fitted element sees its final size.
void SettleFitters(Element& e) {
    if (!e.ActiveInHierarchy()) return;
    for (auto& c : e.Components())
        if (auto* fitter = dynamic_cast<AspectRatioFitter*>(c.get()); fitter && fitter->Enabled()) fitter->Apply();
    for (auto& child : e.Children()) SettleFitters(*child);
}
}  // namespace

void Canvas::FitAll(const Element& world, int screenWidth, int screenHeight) {
    for (auto& child : world.Children()) {
        if (Canvas* canvas = child->GetComponent<Canvas>()) {
            canvas->FitToScreen(screenWidth, screenHeight);
            SettleFitters(*child);
        }
    }
}

}  // namespace engine
