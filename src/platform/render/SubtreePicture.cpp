/*
 * Turns an element's subtree into a draw list scaled and centred for a picture of the requested
 * size. The geometry is gathered in world units, each item is reduced to the box of what it
 * visibly shows, and the union of those boxes decides one scale and offset for the whole list.
 * Measuring must finish before anything moves, because the boxes and the clips are compared in the
 * same units. The list is changed in place, while the returned rectangle stays in the units it had
 * before.
 */
#include "platform/render/SubtreePicture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"

namespace engine {

namespace {

// Starts inside out, so the first point added sets all four sides. A box without area, such as a
// single point or a line, also counts as empty.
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

// The part of a texture that shows (alpha above a trace), in texture coordinates (v = 0 at the
// top row); empty when nothing shows.
struct UvBox {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool empty = true;
};

// Scans every pixel's alpha. The far edges take one pixel more, so that the last shown pixel lies
// inside: in a 4 by 4 texture showing only row 0, v runs from 0.75 to 1.
UvBox ShownPart(const Texture& texture) {
    const int w = texture.Width(), h = texture.Height();
    int xMin = w, xMax = -1, yMin = h, yMax = -1;
    const std::vector<uint8_t> bytes = texture.ReadAllPixels32();
    const uint8_t trace = Texture::ToByte(0.02f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (bytes[(static_cast<size_t>(y) * w + x) * 4 + 3] > trace) {
                xMin = std::min(xMin, x);
                xMax = std::max(xMax, x);
                yMin = std::min(yMin, y);
                yMax = std::max(yMax, y);
            }
    if (xMax < 0) return {};
    // Rows run bottom-up; v runs from the top row.
    return {static_cast<float>(xMin) / w, 1 - static_cast<float>(yMax + 1) / h, static_cast<float>(xMax + 1) / w,
            1 - static_cast<float>(yMin) / h, false};
}

// The bounds of what an item shows: its quad cut to the shown part of its texture.
Bounds ShownBounds(const DrawItem& item, std::unordered_map<const Texture*, UvBox>& shown) {
    Bounds own;
    if (item.vertices[0].color.a <= 0) return own;
    const auto& v = item.vertices;
    if (!item.texture) {
        for (const DrawVertex& vertex : v) own.Add(vertex.position);
        return own;
    }
    auto found = shown.find(item.texture);
    // Each texture is scanned once per collection, however many items use it.
    if (found == shown.end()) found = shown.emplace(item.texture, ShownPart(*item.texture)).first;
    const UvBox& box = found->second;
    if (box.empty) return own;
    const float du = v[1].uv.x - v[0].uv.x, dv = v[3].uv.y - v[0].uv.y;
    // A quad that samples a single column or row would divide by zero below, so it counts whole.
    if (std::fabs(du) < 1e-6f || std::fabs(dv) < 1e-6f) {
        for (const DrawVertex& vertex : v) own.Add(vertex.position);
        return own;
    }
    // Corners of the shown part, placed on the quad by its texture coordinates.
    for (float u : {box.u0, box.u1})
        for (float tv : {box.v0, box.v1}) {
            // A quad may use just part of its texture. With u from 0.5 to 1 and a shown part from
            // 0.25 to 0.75, s runs from 0 (clamped from -0.5) to 0.5.
            const float s = std::clamp((u - v[0].uv.x) / du, 0.0f, 1.0f);
            const float t = std::clamp((tv - v[0].uv.y) / dv, 0.0f, 1.0f);
            // Weighting all four corners keeps this right for rotated quads too.
            own.Add(v[0].position * ((1 - s) * (1 - t)) + v[1].position * (s * (1 - t)) + v[2].position * (s * t) +
                    v[3].position * ((1 - s) * t));
        }
    return own;
}

}  // namespace

Rect SubtreePicture::CollectFitted(const Element& root, const Request& request, DrawList& list) {
    Renderer::CollectSubtree(root, list);
    std::unordered_map<const Texture*, UvBox> shown;
    const Rect all = ShownWithin(list, [&](const DrawItem& item) {
        const Bounds b = ShownBounds(item, shown);
        return b.Empty() ? Rect{} : Rect{b.xMin, b.yMin, b.xMax - b.xMin, b.yMax - b.yMin};
    });
    return Fit(all, request, list);
}

Rect SubtreePicture::ShownWithin(const DrawList& list, const std::function<Rect(const DrawItem&)>& shownOf) {
    Bounds all;
    for (const DrawItem& item : list.items) {
        const Rect r = shownOf(item);
        if (!(r.width > 0 && r.height > 0)) continue;
        Bounds own{r.XMin(), r.YMin(), r.XMax(), r.YMax()}, clip;
        if (item.clip >= 0) {
            // A clip counts by its upright bounding box, even when its outline is rotated.
            for (Vec2 p : list.Clip(item.clip)) clip.Add(p);
            // What a mask hides does not count towards the picture's bounds.
            own = {std::max(own.xMin, clip.xMin), std::max(own.yMin, clip.yMin), std::min(own.xMax, clip.xMax),
                   std::min(own.yMax, clip.yMax)};
        }
        // An item wholly outside its clip has crossed sides by now and is dropped here.
        if (own.Empty()) continue;
        all.Add({own.xMin, own.yMin});
        all.Add({own.xMax, own.yMax});
    }
    if (all.Empty()) return {};
    return {all.xMin, all.yMin, all.xMax - all.xMin, all.yMax - all.yMin};
}

Rect SubtreePicture::Fit(Rect shown, const Request& request, DrawList& list) {
    Bounds all{shown.XMin(), shown.YMin(), shown.XMax(), shown.YMax()};
    if (all.Empty() || request.width <= 0 || request.height <= 0) {
        list.Clear();
        return {};
    }
    // The longer side is used for both: bounds 0 to 10 with centre 4 give half 6, so the frame
    // becomes -2 to 10.
    if (request.centreX && std::isfinite(*request.centreX)) {
        const float half = std::max(*request.centreX - all.xMin, all.xMax - *request.centreX);
        all.xMin = *request.centreX - half;
        all.xMax = *request.centreX + half;
    }
    const float w = static_cast<float>(request.width), h = static_cast<float>(request.height);
    // The cap leaves at least a tenth of the smaller side for the content, so the scale stays
    // positive.
    const float margin = std::clamp(request.margin, 0.0f, 0.45f) * std::min(w, h);
    const float bw = all.xMax - all.xMin, bh = all.yMax - all.yMin;
    // The tighter axis decides, which keeps proportions.
    const float scale = std::min((w - 2 * margin) / bw, (h - 2 * margin) / bh);
    const Vec2 centre{(all.xMin + all.xMax) / 2, (all.yMin + all.yMax) / 2};
    auto place = [&](Vec2 p) { return Vec2{(p.x - centre.x) * scale + w / 2, (p.y - centre.y) * scale + h / 2}; };
    for (DrawItem& item : list.items)
        for (DrawVertex& v : item.vertices) v.position = place(v.position);
    // Clips must move with the items, or masks would cut in the wrong place.
    for (int i = 0; i < list.ClipCount(); ++i)
        for (Vec2& p : list.Clip(i)) p = place(p);
    // Includes any widening for centreX, but not the margin.
    return {all.xMin, all.yMin, bw, bh};
}

}  // namespace engine
