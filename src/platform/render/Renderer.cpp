#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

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
        for (auto& c : e.Components()) {
            auto* g = dynamic_cast<const Graphic*>(c.get());
            if (!g || !g->Enabled()) continue;
            const size_t first = list.items.size();
            g->Draw(list);
            if (!g->DrawsPastArea() && !g->SideTexture()) continue;
            for (size_t i = first; i < list.items.size(); ++i) {
                list.items[i].pastArea = true;
                list.items[i].sideTexture = g->SideTexture().get();
            }
        }
    }
    for (auto& child : e.Children()) Walk(*child, list);
    if (mask) list.PopClip();
}

struct Box {
    float x0, y0, x1, y1;
    bool Empty() const { return !(x1 > x0 && y1 > y0); }
    Box Intersect(const Box& b) const {
        return {std::max(x0, b.x0), std::max(y0, b.y0), std::min(x1, b.x1), std::min(y1, b.y1)};
    }
    void FillPolygon(std::vector<Vec2>& out) const { out.assign({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }
};

Box Bounds(const std::array<DrawVertex, 4>& vertices) {
    Box b{vertices[0].position.x, vertices[0].position.y, vertices[0].position.x, vertices[0].position.y};
    for (const DrawVertex& v : vertices) {
        b.x0 = std::min(b.x0, v.position.x);
        b.y0 = std::min(b.y0, v.position.y);
        b.x1 = std::max(b.x1, v.position.x);
        b.y1 = std::max(b.y1, v.position.y);
    }
    return b;
}

// The quad's own mapping from a point to texture coordinates and colour, held at its edges
// beyond them: bilinear between the corners of the axis-aligned rectangle it fills.
struct EdgeHeldQuad {
    Box box;
    DrawVertex corner[4];  // at (x0, y0), (x1, y0), (x1, y1), (x0, y1)

    static bool From(const DrawItem& item, EdgeHeldQuad& out) {
        if (item.clip >= 0) return false;
        out.box = Bounds(item.vertices);
        auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
        bool found[4] = {};
        for (const DrawVertex& v : item.vertices) {
            const bool right = near(v.position.x, out.box.x1), top = near(v.position.y, out.box.y1);
            if (!right && !near(v.position.x, out.box.x0)) return false;  // not axis-aligned
            if (!top && !near(v.position.y, out.box.y0)) return false;
            const int k = top ? (right ? 2 : 3) : (right ? 1 : 0);
            out.corner[k] = v;
            found[k] = true;
        }
        return found[0] && found[1] && found[2] && found[3];
    }
    DrawVertex At(float x, float y) const {
        const float s = std::clamp((x - box.x0) / (box.x1 - box.x0), 0.0f, 1.0f);
        const float t = std::clamp((y - box.y0) / (box.y1 - box.y0), 0.0f, 1.0f);
        const float w[4] = {(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t};
        DrawVertex v{{x, y}, {0, 0}, {0, 0, 0, 0}};
        for (int k = 0; k < 4; ++k) {
            v.uv += corner[k].uv * w[k];
            const Color& c = corner[k].color;
            v.color = {v.color.r + c.r * w[k], v.color.g + c.g * w[k], v.color.b + c.b * w[k], v.color.a + c.a * w[k]};
        }
        return v;
    }
};

// Cuts every item to the area, or to the whole target for those drawn past the area.
void ClipToArea(DrawList& list, const Box& area, const Box& target) {
    // Polygons are cut a little outside the area: SDL's software rasteriser has written past the
    // target for vertices exactly on its far edge, and it clips the last pixels well itself.
    constexpr float margin = 2;
    // Kept from frame to frame, as the walk's storage is.
    thread_local std::vector<Vec2> cut, wholeCut;
    Box{area.x0 - margin, area.y0 - margin, area.x1 + margin, area.y1 + margin}.FillPolygon(cut);
    Box{target.x0 - margin, target.y0 - margin, target.x1 + margin, target.y1 + margin}.FillPolygon(wholeCut);
    // Every mask's clip is narrowed to the target; the items under none that reach past it and
    // are not upright rectangles share one more clip, the target itself.
    thread_local std::vector<Vec2> narrowed;
    for (int c = 0; c < list.ClipCount(); ++c) {
        ConvexClip::Intersect(list.Clip(c), cut, narrowed);
        list.Clip(c).swap(narrowed);
    }
    int areaClip = -1, wholeClip = -1;
    std::vector<DrawItem>& items = list.items;
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        DrawItem& item = items[i];
        const Box& bound = item.pastArea ? target : area;
        const Box b = Bounds(item.vertices);
        if (b.Intersect(bound).Empty()) continue;  // wholly off the target
        if (item.clip < 0 && (b.x0 < bound.x0 || b.y0 < bound.y0 || b.x1 > bound.x1 || b.y1 > bound.y1)) {
            EdgeHeldQuad quad;
            if (EdgeHeldQuad::From(item, quad)) {
                // An upright rectangle is cut exactly and stays one, which backends draw fastest.
                const Box part = b.Intersect(bound);
                item.vertices = {quad.At(part.x0, part.y0), quad.At(part.x1, part.y0), quad.At(part.x1, part.y1),
                                 quad.At(part.x0, part.y1)};
            } else {
                int& clip = item.pastArea ? wholeClip : areaClip;
                if (clip < 0) {
                    clip = list.ClipCount();
                    list.PushClip(item.pastArea ? wholeCut : cut);
                    list.PopClip();
                }
                item.clip = clip;
            }
        }
        if (kept != i) items[kept] = item;
        ++kept;
    }
    items.resize(kept);
}

// The picture continues into the bars as in mirrors standing at its edges, copy after copy, so
// that what fills them joins the area without a seam and repeats nothing lopsided. Fold gives
// the point of the picture shown at x; FoldCuts the places between lo and hi where a copy turns.
float Fold(float x, float q0, float q1) {
    const float w = q1 - q0;
    if (!(w > 0)) return q0;
    float t = std::fmod((x - q0) / w, 2.0f);
    if (t < 0) t += 2;
    if (t > 1) t = 2 - t;
    return q0 + t * w;
}

void FoldCuts(float lo, float hi, float q0, float q1, std::vector<float>& cuts) {
    // Enough copies for any window a desktop has; a wider one stretches the last.
    constexpr int maxCopies = 64;
    cuts.clear();
    cuts.push_back(lo);
    const float w = q1 - q0;
    if (w > 0) {
        float k = std::floor((lo - q0) / w) + 1;
        for (int n = 0; n < maxCopies; ++n, ++k) {
            const float c = q0 + k * w;
            if (c >= hi) break;
            if (c > lo) cuts.push_back(c);
        }
    }
    cuts.push_back(hi);
}

// The tiles of a side texture from x = from outwards (direction +1 to the right, -1 to the left)
// up to `limit`, over the quad's height: tile after tile, drawn at the picture's own scale across,
// the first joining the quad's edge.
void AddSideTiles(const DrawItem& item, const EdgeHeldQuad& quad, float from, float limit, int direction,
                  const Box& target, std::vector<DrawItem>& out) {
    // Enough tiles for any window a desktop has; a wider one shows the last one stretched.
    constexpr int maxTiles = 64;
    const Texture& side = *item.sideTexture;
    const Box& q = quad.box;
    const float height = q.y1 - q.y0;
    // At the picture's own scale across, when it has one; else the side picture's own shape.
    float tile = 0;
    if (item.texture && item.texture->Width() > 0) tile = (q.x1 - q.x0) * side.Width() / item.texture->Width();
    else if (side.Height() > 0) tile = height * side.Width() / side.Height();
    const float y0 = std::max(q.y0, target.y0), y1 = std::min(q.y1, target.y1);
    if (!(tile > 0) || !(y1 > y0)) return;
    // The texture's rows: v 0 at the quad's top, 1 at its bottom.
    const float v0 = (q.y1 - y0) / height, v1 = (q.y1 - y1) / height;
    const Color tint = quad.corner[0].color;
    for (int k = 0; k < maxTiles; ++k) {
        const float near = from + direction * tile * static_cast<float>(k);
        if ((limit - near) * static_cast<float>(direction) <= 0) break;
        float far = near + direction * tile;
        if (k == maxTiles - 1 || (limit - far) * static_cast<float>(direction) < 0) far = limit;
        // Across the tile u runs 0 to 1 left to right; the right-hand tiles start at u 0 by the
        // quad, the left-hand ones end at u 1 by it.
        const float uNear = direction > 0 ? 0.0f : 1.0f;
        const float uFar = uNear + direction * std::fabs(far - near) / tile;
        const float xl = std::min(near, far), xr = std::max(near, far);
        const float ul = direction > 0 ? uNear : uFar, ur = direction > 0 ? uFar : uNear;
        DrawItem piece;
        piece.texture = item.sideTexture;
        piece.pastArea = true;
        piece.vertices = {DrawVertex{{xl, y0}, {ul, v0}, tint}, DrawVertex{{xr, y0}, {ur, v0}, tint},
                          DrawVertex{{xr, y1}, {ur, v1}, tint}, DrawVertex{{xl, y1}, {ul, v1}, tint}};
        out.push_back(piece);
    }
}

// Carries the backdrop on into the bars beside the area, each piece right after the item it
// continues, so that what is drawn over the backdrop (a popup's dimming) is drawn over them too.
void ExtendIntoBars(DrawList& list, const Box& area, const Box& target) {
    thread_local std::vector<Box> barBoxes;
    thread_local std::vector<float> xs, ys;
    thread_local std::vector<DrawItem> out;
    barBoxes.clear();
    out.clear();
    if (target.x0 < area.x0) barBoxes.push_back({target.x0, target.y0, area.x0, target.y1});
    if (target.x1 > area.x1) barBoxes.push_back({area.x1, target.y0, target.x1, target.y1});
    if (target.y0 < area.y0) barBoxes.push_back({area.x0, target.y0, area.x1, area.y0});
    if (target.y1 > area.y1) barBoxes.push_back({area.x0, area.y1, area.x1, target.y1});
    constexpr float slack = 0.5f;  // a picture fitted to the area may miss it by rounding
    for (const DrawItem& item : list.items) {
        out.push_back(item);
        EdgeHeldQuad quad;
        if (!EdgeHeldQuad::From(item, quad)) continue;
        const Box& q = quad.box;
        if (item.sideTexture) {
            // A designed extension: drawn on from the picture's own edges where they reach the area's.
            if (q.x1 >= area.x1 - slack) AddSideTiles(item, quad, std::max(q.x1, area.x1), target.x1, 1, target, out);
            if (q.x0 <= area.x0 + slack) AddSideTiles(item, quad, std::min(q.x0, area.x0), target.x0, -1, target, out);
            continue;
        }
        if (item.pastArea) continue;  // drawn whole already
        // Every other picture that covers the whole area (a background without an extension, a
        // popup's dimming) goes on as in mirrors standing at its edges.
        if (q.x0 > area.x0 + slack || q.y0 > area.y0 + slack || q.x1 < area.x1 - slack || q.y1 < area.y1 - slack)
            continue;
        for (const Box& bar : barBoxes) {
            FoldCuts(bar.x0, bar.x1, q.x0, q.x1, xs);
            FoldCuts(bar.y0, bar.y1, q.y0, q.y1, ys);
            for (size_t col = 0; col + 1 < xs.size(); ++col) {
                for (size_t row = 0; row + 1 < ys.size(); ++row) {
                    const Box part{xs[col], ys[row], xs[col + 1], ys[row + 1]};
                    if (part.Empty()) continue;
                    auto corner = [&](float x, float y) {
                        DrawVertex v = quad.At(Fold(x, q.x0, q.x1), Fold(y, q.y0, q.y1));
                        v.position = {x, y};
                        return v;
                    };
                    DrawItem piece;
                    piece.texture = item.texture;
                    piece.pastArea = true;
                    piece.vertices = {corner(part.x0, part.y0), corner(part.x1, part.y0), corner(part.x1, part.y1),
                                      corner(part.x0, part.y1)};
                    out.push_back(piece);
                }
            }
        }
    }
    list.items.swap(out);
}

}  // namespace

void Renderer::CollectDrawList(Element& world, int targetWidth, int targetHeight, DrawList& list) {
    CollectDrawList(world, GameArea{0, 0, targetWidth, targetHeight}, targetWidth, targetHeight, list);
}

void Renderer::CollectDrawList(Element& world, const GameArea& area, int targetWidth, int targetHeight,
                               DrawList& list) {
    Canvas::FitAll(world, area.width, area.height);
    list.Clear();
    // Kept from frame to frame: the walk allocates nothing for a scene it drew before.
    thread_local std::vector<Element*> tops;
    Canvas::TopLevelsInDrawOrder(world, tops);
    for (Element* top : tops) Walk(*top, list);
    const Box areaBox{0, 0, static_cast<float>(area.width), static_cast<float>(area.height)};
    const Box targetBox{static_cast<float>(-area.x), static_cast<float>(-area.y),
                        static_cast<float>(targetWidth - area.x), static_cast<float>(targetHeight - area.y)};
    if (!area.Covers(targetWidth, targetHeight)) ExtendIntoBars(list, areaBox, targetBox);
    ClipToArea(list, areaBox, targetBox);
}

void Renderer::CollectSubtree(const Element& root, DrawList& list) {
    list.Clear();
    Walk(root, list);
}

}  // namespace engine
