#include "platform/render/DamageTracker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/data/RasterSlot.h"
#include "platform/data/Texture.h"

namespace engine {

namespace {

using Box = DamageTracker::Box;

Box Union(const Box& a, const Box& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Whether one rectangle around both has no more pixels than the two.
bool Cheaper(const Box& a, const Box& b) { return Union(a, b).Area() <= a.Area() + b.Area(); }

// Past this, a pixel count is no longer a place on any screen (a runaway transform).
constexpr float farAway = 1e7f;
constexpr int everywhere = 1 << 30;

// Not a number counts as far away too: whatever it is, it is not left out of the damage.
float Held(float v, float ifNan) { return std::isnan(v) ? ifNan : std::clamp(v, -farAway, farAway); }
int Down(float v) { return static_cast<int>(std::floor(Held(v, -farAway))); }
int Up(float v) { return static_cast<int>(std::ceil(Held(v, farAway))); }

// How many items ahead an item that went missing is looked for: an item shown or hidden shifts
// the rest of the list by one, a new popup by a few dozen.
constexpr size_t lookAhead = 48;

}  // namespace

Box DamageTracker::Bounds(const DrawItem& item, const std::vector<Vec2>* clip, Vec2 offset) {
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    for (const DrawVertex& v : item.vertices) {
        if (std::isnan(v.position.x) || std::isnan(v.position.y)) return {-everywhere, -everywhere, everywhere, everywhere};
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
    }
    if (clip && !clip->empty()) {
        float cx0 = std::numeric_limits<float>::max(), cy0 = cx0, cx1 = std::numeric_limits<float>::lowest(), cy1 = cx1;
        for (const Vec2& p : *clip) {
            cx0 = std::min(cx0, p.x);
            cy0 = std::min(cy0, p.y);
            cx1 = std::max(cx1, p.x);
            cy1 = std::max(cy1, p.y);
        }
        x0 = std::max(x0, cx0);
        y0 = std::max(y0, cy0);
        x1 = std::min(x1, cx1);
        y1 = std::min(y1, cy1);
    }
    if (!(x1 >= x0 && y1 >= y0)) return {};
    return {Down(x0 + offset.x) - 1, Down(y0 + offset.y) - 1, Up(x1 + offset.x) + 1, Up(y1 + offset.y) + 1};
}

void DamageTracker::Take(const DrawList& items, Vec2 offset, Frame& out) const {
    out.items.clear();
    out.offset = offset;
    out.clips.resize(static_cast<size_t>(items.ClipCount()));
    for (int i = 0; i < items.ClipCount(); ++i) out.clips[static_cast<size_t>(i)] = items.Clip(i);
    for (const DrawItem& item : items.items) {
        Shown& s = out.items.emplace_back();
        s.clip = item.clip;
        s.vertices = item.vertices;
        if (!item.texture) continue;
        s.textureId = item.texture->Id();
        s.version = item.texture->Version();
        // A picture whose sharper raster has arrived since is not the one on screen.
        s.deliveries = item.texture->Slot() ? item.texture->Slot()->Deliveries() : 0;
    }
}

bool DamageTracker::Same(const Shown& a, const Frame& fa, const Shown& b, const Frame& fb) const {
    if (a.textureId != b.textureId || a.version != b.version || a.deliveries != b.deliveries) return false;
    if ((a.clip < 0) != (b.clip < 0)) return false;
    for (size_t k = 0; k < 4; ++k) {
        const DrawVertex &va = a.vertices[k], &vb = b.vertices[k];
        if (!(va.position + fa.offset == vb.position + fb.offset) || !(va.uv == vb.uv) || !(va.color == vb.color))
            return false;
    }
    if (a.clip < 0) return true;
    const std::vector<Vec2>& ca = fa.clips[static_cast<size_t>(a.clip)];
    const std::vector<Vec2>& cb = fb.clips[static_cast<size_t>(b.clip)];
    if (fa.offset == fb.offset) return ca == cb;
    return std::equal(ca.begin(), ca.end(), cb.begin(), cb.end(),
                      [&](Vec2 p, Vec2 q) { return p + fa.offset == q + fb.offset; });
}

void DamageTracker::Mark(const Shown& item, const Frame& frame) {
    DrawItem drawn;
    drawn.vertices = item.vertices;
    const Box b = Intersect(Bounds(drawn, item.clip < 0 ? nullptr : &frame.clips[static_cast<size_t>(item.clip)],
                                   frame.offset),
                            target);
    if (b.Empty()) return;
    // Joined at once with those it overlaps where one rectangle costs no more than two; others
    // may overlap it, since each rectangle is drawn whole from the bottom up.
    Box grown = b;
    for (size_t i = 0; i < boxes.size();) {
        if (Cheaper(boxes[i], grown)) {
            grown = Union(grown, boxes[i]);
            boxes[i] = boxes.back();
            boxes.pop_back();
            i = 0;
        } else {
            ++i;
        }
    }
    boxes.push_back(grown);
}

void DamageTracker::Join() {
    // Joins the two whose union adds least area, until few enough are left; a union may then
    // swallow a third as cheaply.
    while (boxes.size() > maxBoxes) {
        size_t bestA = 0, bestB = 1;
        int64_t bestCost = std::numeric_limits<int64_t>::max();
        for (size_t a = 0; a < boxes.size(); ++a) {
            for (size_t b = a + 1; b < boxes.size(); ++b) {
                const int64_t cost = Union(boxes[a], boxes[b]).Area() - boxes[a].Area() - boxes[b].Area();
                if (cost < bestCost) {
                    bestCost = cost;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        Box joined = Union(boxes[bestA], boxes[bestB]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestB));
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bestA));
        for (size_t i = 0; i < boxes.size();) {
            if (Cheaper(boxes[i], joined)) {
                joined = Union(joined, boxes[i]);
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(i));
                i = 0;
            } else {
                ++i;
            }
        }
        boxes.push_back(joined);
    }
}

bool DamageTracker::Compare(const DrawList& items, Vec2 offset, int width, int height, Color clear) {
    Take(items, offset, next);
    target = {0, 0, width, height};
    boxes.clear();
    whole = !known || width != shownWidth || height != shownHeight || !(clear == shownClear);
    bool changed = whole;
    samePrefix = 0;
    if (!whole) {
        // In order, an item of each frame against one of the other: where they part, the nearer
        // of the two items that come again decides which side has items the other lacks.
        const std::vector<Shown>& a = shown.items;
        const std::vector<Shown>& b = next.items;
        size_t i = 0, j = 0;
        bool parted = false;
        while (i < a.size() && j < b.size()) {
            if (Same(a[i], shown, b[j], next)) {
                ++i;
                ++j;
                continue;
            }
            if (!parted) samePrefix = j;
            parted = changed = true;
            size_t inA = 0, inB = 0;  // how far ahead the other frame's item comes again; 0: not near
            for (size_t k = 1; k <= lookAhead && i + k < a.size(); ++k)
                if (Same(a[i + k], shown, b[j], next)) {
                    inA = k;
                    break;
                }
            for (size_t k = 1; k <= lookAhead && j + k < b.size(); ++k)
                if (Same(a[i], shown, b[j + k], next)) {
                    inB = k;
                    break;
                }
            if (inB > 0 && (inA == 0 || inB <= inA)) {
                for (; inB > 0; --inB) Mark(b[j++], next);  // new items before a[i]
            } else if (inA > 0) {
                for (; inA > 0; --inA) Mark(a[i++], shown);  // items gone before b[j]
            } else {
                Mark(a[i++], shown);  // one item changed
                Mark(b[j++], next);
            }
        }
        if (!parted) samePrefix = std::min(a.size(), b.size());
        for (; i < a.size(); ++i, changed = true) Mark(a[i], shown);
        for (; j < b.size(); ++j, changed = true) Mark(b[j], next);
        Join();
        int64_t area = 0;
        for (const Box& box : boxes) area += box.Area();
        if (static_cast<double>(area) > wholeShare * static_cast<double>(target.Area())) whole = true;
        if (boxes.empty()) changed = false;  // what changed lies off the target
    }
    if (whole) boxes.clear();
    shown.items.swap(next.items);
    shown.clips.swap(next.clips);
    shown.offset = next.offset;
    known = true;
    shownWidth = width;
    shownHeight = height;
    shownClear = clear;
    return changed;
}

}  // namespace engine
