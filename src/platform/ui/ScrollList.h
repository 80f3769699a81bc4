#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Element.h"
#include "platform/input/PointerHandlers.h"
#include "platform/math/Rect.h"

namespace engine {

// Scrolls a content element inside a viewport by dragging. The content never leaves more of the
// viewport empty than it must: a content smaller than the viewport stays at its start (left,
// top). With inertia the content glides on after a release and slows down.
//
// The list sits on an element that is the drag target for everything inside it: entries without
// drag handlers (buttons) keep their clicks until a drag begins. The viewport, by default the
// list's own element, should carry a mask to clip the entries and a graphic that receives
// touches, so that drags on empty space reach the list too.
//
// A mouse wheel over the list scrolls it by a quarter of the viewport a notch: away from the player
// towards the start (top, or left for a list that only scrolls sideways).
class ScrollList : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Element* Content() const { return content.Get(); }
    void SetContent(Element* element) { content = Ref<Element>(element); }
    Element* Viewport() const;
    void SetViewport(Element* element) { viewport = Ref<Element>(element); }
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool on) { horizontal = on; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool on) { vertical = on; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool on) { inertia = on; }
    // Fraction of the speed left after one second of gliding.
    float DecelerationRate() const { return decelerationRate; }
    void SetDecelerationRate(float rate) { decelerationRate = rate; }

    // Viewport units per second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return dragging; }

    // Per axis 0..1: x 0 shows the left end, y 1 shows the top. An axis whose content fits reads
    // as its start (x 0, y 1).
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    // The content's bounds in the viewport's local space.
    Rect ContentBounds() const;
    // Moves the content back within its limits (every frame does it too).
    void Clamp();

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e, float steps) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    // Moves the content by a vector in viewport space.
    void MoveContent(Vec2 delta);
    Vec2 AxisMask(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }
    Vec2 ClampOffset() const;

    Ref<Element> content;
    Ref<Element> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;

    bool dragging = false;
    int64_t dragPointer = 0;
    Vec2 dragStartPointer;
    Vec2 dragStartBoundsMin;
    Vec2 velocity;
    Vec2 previousBoundsMin;
    bool hasPrevious = false;
};

}  // namespace engine
