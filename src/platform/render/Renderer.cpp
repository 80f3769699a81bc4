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
    if (mask) {
        mask->FillWorldPolygon(list.MaskScratch());
        if (!list.PushClip(list.MaskScratch())) return;  // nothing under this mask can show
    }
    if (!mask || mask->ShowMaskGraphic()) {
        for (auto& c : e.Components())
            if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->Enabled()) g->Draw(list);
    }
    for (auto& child : e.Children()) Walk(*child, list);
    if (mask) list.PopClip();
}

}  // namespace

void Renderer::CollectDrawList(Element& world, int targetWidth, int targetHeight, DrawList& list) {
    Canvas::FitAll(world, targetWidth, targetHeight);
    list.Clear();
    // Kept from frame to frame: the walk allocates nothing for a scene it drew before.
    thread_local std::vector<Element*> tops;
    Canvas::TopLevelsInDrawOrder(world, tops);
    for (Element* top : tops) Walk(*top, list);
}

void Renderer::CollectSubtree(const Element& root, DrawList& list) {
    list.Clear();
    Walk(root, list);
}

}  // namespace engine
