/*
 * Maps a pointer's x to a value and the value to the anchors of the fill and handle. Presses and
 * drags go through SetFromPointer to a normalized value, then to Set, which constrains it, moves
 * the visuals and tells listeners last. Changes to the range or rounding send the current value
 * through Set again, so listeners hear of it if the new limits move it.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Slider::SetMinValue(float v) {
    minValue = v;
    Set(value, true);
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    Set(value, true);
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers = on;
    Set(value, true);
}

float Slider::Constrain(float v) const {
    // The limits may be given in either order, but std::clamp needs the lower one first. With
    // whole numbers in 0.2 to 3.7, 3.6 rounds to 4 and is brought back to 3; in 0.2 to 0.8 no
    // whole number exists and the value stays unrounded.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (!wholeNumbers) return v;
    // The nearest whole number that is still inside the range, when there is one.
    const float first = std::ceil(lo), last = std::floor(hi);
    return first <= last ? std::clamp(std::round(v), first, last) : v;
}

void Slider::Set(float v, bool notify) {
    v = Constrain(v);
    const bool changed = v != value;
    value = v;
    // Needed even for an unchanged value, since the range may have moved: 5 in 0 to 10 sits at
    // 0.5, but at 0.25 once the maximum is 20.
    RefreshVisuals();
    if (changed && notify) valueChanged.Invoke(value);
}

float Slider::NormalizedValue() const {
    if (minValue == maxValue) return 0;
    // Works for a reversed range too: 7 between minimum 10 and maximum 0 gives -3 / -10, or 0.3.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::SetFillRect(Element* element) {
    fill = Ref<Element>(element);
    RefreshVisuals();
}

void Slider::SetHandleRect(Element* element) {
    handle = Ref<Element>(element);
    RefreshVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    RefreshVisuals();
}

void Slider::OnDisable() {
    Selectable::OnDisable();
    dragging = false;  // its end-drag will not come while it is off
}

void Slider::OnPress(PointerEventData& e) {
    if (dragging) return;
    // Cleared first so that a press off the handle goes to the finger itself. With the handle's
    // centre at 50 and the finger at 56 the offset is -6, and SetFromPointer lands on 50 again.
    grabOffset = 0;
    if (const Element* h = handle.Get()) {
        // Screen positions are world positions.
        if (h->LocalRect().Contains(h->InverseTransformPoint(e.position)))
            grabOffset = Owner().InverseTransformPoint(h->TransformPoint(h->LocalRect().Center())).x -
                         Owner().InverseTransformPoint(e.position).x;
    }
    SetFromPointer(e);
}

// One finger drives the handle at a time, so a second one does not make it jump between them.
void Slider::OnBeginDrag(PointerEventData& e) {
    if (!IsInteractive() || dragging) return;
    dragging = true;
    dragPointer = e.pointerId;
    SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractive()) return;
    // Picks up a drag whose begin was refused, or whose flag OnDisable cleared, once the slider is
    // interactive.
    if (!dragging) {
        dragging = true;
        dragPointer = e.pointerId;
    }
    if (e.pointerId == dragPointer) SetFromPointer(e);
}

void Slider::OnEndDrag(PointerEventData& e) {
    if (e.pointerId == dragPointer) dragging = false;
}

void Slider::SetFromPointer(const PointerEventData& e) {
    const Element& self = Owner();
    const Rect r = self.LocalRect();
    if (r.width <= 0) return;
    // Screen positions are world positions.
    const Vec2 local = self.InverseTransformPoint(e.position);
    SetNormalizedValue((local.x + grabOffset - r.x) / r.width);
}

void Slider::RefreshVisuals() {
    const float n = NormalizedValue();
    if (Element* f = fill.Get()) {
        const Vec2 lo = f->AnchorMin(), hi = f->AnchorMax();
        if (lo.x != 0 || hi.x != n) f->SetAnchors({0, lo.y}, {n, hi.y});
    }
    if (Element* h = handle.Get()) {
        const Vec2 lo = h->AnchorMin(), hi = h->AnchorMax();
        if (lo.x != n || hi.x != n) h->SetAnchors({n, lo.y}, {n, hi.y});
    }
}

}  // namespace engine
