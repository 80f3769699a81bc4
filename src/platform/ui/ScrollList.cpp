/*
 * Moves a content element within a viewport by drag, wheel, glide or direct position. All limits
 * are worked out in the viewport's local space from ContentBounds, and each move goes through
 * MoveContent, which converts it to the content's parent space. Pointer handlers move the content
 * at once, while Update glides, clamps and then measures the speed that a release will carry on
 * with. The content is held by a Ref and may be gone, so the methods check it before moving
 * anything.
 */
#include "platform/ui/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Engine.h"

namespace engine {

Element* ScrollList::Viewport() const {
    Element* v = viewport.Get();
    return v ? v : &Owner();
}

Rect ScrollList::ContentBounds() const {
    Element* c = content.Get();
    if (!c) return {};
    const Element* view = Viewport();
    const Rect r = c->LocalRect();
    const Vec2 corners[4] = {r.Min(), {r.XMax(), r.YMin()}, r.Max(), {r.XMin(), r.YMax()}};
    // All four corners are taken because a rotated content needs the box around it; the infinities
    // give way to the first corner.
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const Vec2& corner : corners) {
        const Vec2 p = view->InverseTransformPoint(c->TransformPoint(corner));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// The shift that brings the content back within its limits, zero on an axis that needs none.
// Content that fits is pinned to the left or top; larger content is moved only when one of its
// edges has come inside the viewport. With a view from 0 to 100 and content from -210 to 90
// vertically, the top edge is 10 short, so y is 10.
Vec2 ScrollList::ClampOffset() const {
    const Rect view = Viewport()->LocalRect();
    const Rect c = ContentBounds();
    Vec2 offset;
    if (horizontal) {
        if (c.width <= view.width)
            offset.x = view.XMin() - c.XMin();
        else if (c.XMin() > view.XMin())
            offset.x = view.XMin() - c.XMin();
        else if (c.XMax() < view.XMax())
            offset.x = view.XMax() - c.XMax();
    }
    if (vertical) {
        if (c.height <= view.height)
            offset.y = view.YMax() - c.YMax();
        else if (c.YMax() < view.YMax())
            offset.y = view.YMax() - c.YMax();
        else if (c.YMin() > view.YMin())
            offset.y = view.YMin() - c.YMin();
    }
    return offset;
}

void ScrollList::Clamp() {
    if (!content) return;
    const Vec2 offset = ClampOffset();
    // Sub-thousandth corrections only come from rounding; leaving them keeps transforms clean.
    const Vec2 move{std::fabs(offset.x) > 1e-3f ? offset.x : 0, std::fabs(offset.y) > 1e-3f ? offset.y : 0};
    // A glide that runs into a limit ends there, on that axis only.
    if (move.x != 0) velocity.x = 0;
    if (move.y != 0) velocity.y = 0;
    if (move.x != 0 || move.y != 0) MoveContent(move);
}

void ScrollList::MoveContent(Vec2 delta) {
    Element* c = content.Get();
    if (!c) return;
    // The anchored position lives in the content's parent space.
    const Vec2 world = Viewport()->LocalToWorld().ApplyVector(delta);
    const Vec2 local = c->Parent() ? c->Parent()->WorldToLocal().ApplyVector(world) : world;
    c->SetAnchoredPosition(c->AnchoredPosition() + local);
}

Vec2 ScrollList::NormalizedPosition() const {
    const Rect view = Viewport()->LocalRect();
    const Rect c = ContentBounds();
    Vec2 n{0, 1};
    // Content 300 wide in a viewport of 100 has 200 to travel, so with its left edge 50 beyond the
    // viewport's it reads 0.25. SetNormalizedPosition inverts this.
    if (c.width > view.width) n.x = std::clamp((view.XMin() - c.XMin()) / (c.width - view.width), 0.0f, 1.0f);
    if (c.height > view.height) n.y = std::clamp((view.YMin() - c.YMin()) / (c.height - view.height), 0.0f, 1.0f);
    return n;
}

void ScrollList::SetNormalizedPosition(Vec2 position) {
    if (!content) return;
    const Rect view = Viewport()->LocalRect();
    const Rect c = ContentBounds();
    Vec2 delta;
    if (horizontal && c.width > view.width) {
        const float n = std::clamp(position.x, 0.0f, 1.0f);
        delta.x = (view.XMin() - n * (c.width - view.width)) - c.XMin();
    }
    if (vertical && c.height > view.height) {
        const float n = std::clamp(position.y, 0.0f, 1.0f);
        delta.y = (view.YMin() - n * (c.height - view.height)) - c.YMin();
    }
    MoveContent(delta);
    velocity = {0, 0};
}

void ScrollList::OnBeginDrag(PointerEventData& e) {
    // The first finger drives the list; a second one on it does not take over.
    if (!content || !IsActiveAndEnabled() || dragging) return;
    dragging = true;
    dragPointer = e.pointerId;
    velocity = {0, 0};
    // Screen positions are world positions.
    dragStartPointer = Viewport()->InverseTransformPoint(e.position);
    dragStartBoundsMin = ContentBounds().Min();
    previousBoundsMin = dragStartBoundsMin;
    hasPrevious = true;
}

void ScrollList::OnDrag(PointerEventData& e) {
    if (!dragging || e.pointerId != dragPointer || !content) return;
    const Vec2 pointer = Viewport()->InverseTransformPoint(e.position);
    // Measured from the start of the drag, not from the last event, so a finger that went past a
    // limit must come back the same way before the content follows again.
    const Vec2 wanted = dragStartBoundsMin + AxisMask(pointer - dragStartPointer);
    MoveContent(AxisMask(wanted - ContentBounds().Min()));
    Clamp();
}

void ScrollList::OnEndDrag(PointerEventData& e) {
    // Another finger lifting does not end the drag.
    if (e.pointerId == dragPointer) dragging = false;
}

void ScrollList::OnScroll(PointerEventData&, float steps) {
    if (!content || !IsActiveAndEnabled() || dragging) return;
    // A flood of notches at once moves a few screens, not to infinity.
    steps = std::clamp(steps, -10.0f, 10.0f);
    const Vec2 view = Viewport()->LocalRect().Size();
    // Two notches on a viewport 800 high move the content 400 units. If both axes scroll, the
    // wheel drives the vertical one.
    const Vec2 notch = view * 0.25f * steps;
    velocity = {0, 0};
    MoveContent(vertical ? Vec2{0, -notch.y} : Vec2{horizontal ? notch.x : 0, 0});
    Clamp();
}

void ScrollList::OnDisable() {
    dragging = false;
    velocity = {0, 0};
    hasPrevious = false;
}

void ScrollList::Update() {
    if (!content) return;
    const float dt = Engine::Get().Clock().unscaledDeltaTime;
    if (!dragging && inertia && dt > 0 && (velocity.x != 0 || velocity.y != 0)) {
        MoveContent(AxisMask(velocity * dt));
        // A power of the frame time makes the slowdown independent of frame rate: two frames of
        // half a second keep as much speed as one of a whole second.
        const float keep = std::pow(decelerationRate, dt);
        velocity = velocity * keep;
        // The decay alone would only creep towards zero, so speeds below one unit per second are
        // cut off.
        if (std::fabs(velocity.x) < 1) velocity.x = 0;
        if (std::fabs(velocity.y) < 1) velocity.y = 0;
    }
    if (!inertia && !dragging) velocity = {0, 0};
    // Clamped before the bounds are read, so the speed below comes from where the content really
    // ended up.
    Clamp();
    const Vec2 boundsMin = ContentBounds().Min();
    if (dragging && hasPrevious && dt > 0) {
        // Smoothed, so that one jerky frame at the release does not fling the list.
        const Vec2 now = AxisMask((boundsMin - previousBoundsMin) / dt);
        // At 60 frames a second each frame moves the velocity a sixth of the way to the new
        // reading; from 0.1 seconds up the reading is taken whole.
        velocity = Vec2::Lerp(velocity, now, std::min(dt * 10, 1.0f));
    }
    previousBoundsMin = boundsMin;
    hasPrevious = true;
}

}  // namespace engine
