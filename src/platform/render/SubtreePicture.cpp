#include "platform/render/SubtreePicture.h"

#include <algorithm>
#include <limits>

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {

struct Bounds {
    float xMin = std::numeric_limits<float>::max(), yMin = xMin;
    float xMax = -std::numeric_limits<float>::max(), yMax = xMax;
    void Add(Vec2 p) {
        xMin = std::min(xMin, p.x);
        yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    bool Empty() const { return !(xMax > xMin && yMax > yMin); }
};

}  // namespace

Rect SubtreePicture::CollectFitted(const Element& root, const Request& request, DrawList& list) {
    Renderer::CollectSubtree(root, list);
    Bounds all;
    for (const DrawItem& item : list.items) {
        Bounds own, clip;
        for (const DrawVertex& v : item.vertices) own.Add(v.position);
        if (item.clip >= 0) {
            for (Vec2 p : list.Clip(item.clip)) clip.Add(p);
            // What a mask hides does not count towards the picture's bounds.
            own = {std::max(own.xMin, clip.xMin), std::max(own.yMin, clip.yMin), std::min(own.xMax, clip.xMax),
                   std::min(own.yMax, clip.yMax)};
        }
        if (own.Empty()) continue;
        all.Add({own.xMin, own.yMin});
        all.Add({own.xMax, own.yMax});
    }
    if (all.Empty() || request.width <= 0 || request.height <= 0) {
        list.Clear();
        return {};
    }
    const float w = static_cast<float>(request.width), h = static_cast<float>(request.height);
    const float margin = std::clamp(request.margin, 0.0f, 0.45f) * std::min(w, h);
    const float bw = all.xMax - all.xMin, bh = all.yMax - all.yMin;
    const float scale = std::min((w - 2 * margin) / bw, (h - 2 * margin) / bh);
    const Vec2 centre{(all.xMin + all.xMax) / 2, (all.yMin + all.yMax) / 2};
    auto place = [&](Vec2 p) { return Vec2{(p.x - centre.x) * scale + w / 2, (p.y - centre.y) * scale + h / 2}; };
    for (DrawItem& item : list.items)
        for (DrawVertex& v : item.vertices) v.position = place(v.position);
    for (int i = 0; i < list.ClipCount(); ++i)
        for (Vec2& p : list.Clip(i)) p = place(p);
    return {all.xMin, all.yMin, bw, bh};
}

}  // namespace engine
