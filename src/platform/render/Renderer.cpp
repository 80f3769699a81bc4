#include "platform/render/Renderer.h"

#include "platform/ui/Canvas.h"
#include "platform/render/ConvexClip.h"
#include "platform/scene/Element.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace engine {

namespace {

const Mask* EnabledMask(const Element& e) {
    for (auto& c : e.Components())
        if (auto* m = dynamic_cast<const Mask*>(c.get()); m && m->Enabled()) return m;
    return nullptr;
}

void Walk(const Element& e, DrawList& list) {
    if (!e.ActiveInHierarchy()) return;
    const Mask* mask = EnabledMask(e);
    std::vector<Vec2> outerClip;
    if (mask) {
        std::vector<Vec2> polygon = mask->WorldPolygon();
        std::vector<Vec2> clip = list.currentClip.empty() ? ConvexClip::Intersect(polygon, polygon)
                                                          : ConvexClip::Intersect(list.currentClip, polygon);
        if (clip.size() < 3) return;  // nothing under this mask can show
        outerClip = std::move(list.currentClip);
        list.currentClip = std::move(clip);
    }
    if (!mask || mask->ShowMaskGraphic()) {
        for (auto& c : e.Components())
            if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->Enabled()) g->Draw(list);
    }
    for (auto& child : e.Children()) Walk(*child, list);
    if (mask) list.currentClip = std::move(outerClip);
}

}  // namespace

void Renderer::CollectDrawList(Element& world, int targetWidth, int targetHeight, DrawList& list) {
    Canvas::FitAll(world, targetWidth, targetHeight);
    list.Clear();
    for (Element* top : Canvas::TopLevelsInDrawOrder(world)) Walk(*top, list);
}

void Renderer::CollectSubtree(const Element& root, DrawList& list) {
    list.Clear();
    Walk(root, list);
}

}  // namespace engine
