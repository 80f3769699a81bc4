/*
 * Turns one pointer's hold on a widget, together with the interactable flag, into a tint and a
 * scale. The pointer handlers and setters change the state and then call RefreshLook, which picks
 * the look and hands it to ApplyTint and ApplyScale. Both remember the value they found and the
 * value they wrote, and restore the first only while the second is still in place.
 */
#include "platform/ui/Selectable.h"

#include "platform/input/EventSystem.h"
#include "platform/scene/Engine.h"

namespace engine {

Selectable::~Selectable() = default;

void Selectable::SetInteractable(bool value) {
    if (interactable == value) return;
    interactable = value;
    // Drops the hold, so a widget made interactable again under a resting finger does not come
    // back looking pressed.
    if (!interactable) pressed = false;
    RefreshLook();
}

Graphic* Selectable::TargetGraphic() const {
    if (targetSet) return target.Get();
    return Owner().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    ApplyTint(Color::White());
    target = Ref<Graphic>(graphic);
    targetSet = true;
    RefreshLook();
}

void Selectable::SetPressedTint(Color tint) {
    pressedTint = tint;
    RefreshLook();
}

void Selectable::SetDisabledTint(Color tint) {
    disabledTint = tint;
    RefreshLook();
}

bool Selectable::PressHasSettled(const PointerEventData& e) const {
    if (!waitsToSettle) return true;
    const EventSystem* events = Engine::Get().FindService<EventSystem>();
    return !events || events->HasSettled(Owner(), e);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    // While one pointer holds the widget a second one is ignored, so pressPointer keeps naming the
    // pointer whose exit and release count.
    if (!IsInteractive() || pressed || !PressHasSettled(e)) return;
    pressed = true;
    pointerOver = true;
    pressPointer = e.pointerId;
    RefreshLook();
    OnPress(e);
}

void Selectable::OnPointerExit(PointerEventData& e) {
    if (!pressed || e.pointerId != pressPointer) return;
    pointerOver = false;
    RefreshLook();
}

void Selectable::OnPointerEnter(PointerEventData& e) {
    if (!pressed || e.pointerId != pressPointer) return;
    pointerOver = true;
    RefreshLook();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (!pressed || e.pointerId != pressPointer) return;
    pressed = false;
    RefreshLook();
}

void Selectable::OnEnable() { RefreshLook(); }

void Selectable::OnDisable() {
    pressed = false;
    RefreshLook();
}

void Selectable::RefreshLook() {
    if (!interactable)
        ApplyTint(disabledTint);
    else if (LooksPressed())
        ApplyTint(pressedTint);
    else
        ApplyTint(Color::White());
    ApplyScale(LooksPressed() && pressedScale != 1);
}

void Selectable::ApplyTint(Color tint) {
    Graphic* now = TargetGraphic();
    Graphic* before = tinted.Get();
    // Take back the earlier tint if the colour is still the one written.
    Color base = now ? now->GetColor() : Color::White();
    if (before) {
        // A new tint starts from the remembered base, not from the tinted colour: white pressed at
        // 0.78 and then disabled is tinted from 1 again, not from 0.78. A colour changed by others
        // becomes the new base.
        if (before->GetColor() == tintWritten) {
            if (before != now || tint == Color::White()) before->SetColor(tintBase);
            if (before == now) base = tintBase;
        }
        tinted = Ref<Graphic>();
    }
    if (!now || tint == Color::White()) return;
    tintBase = base;
    tintWritten = base * tint;
    now->SetColor(tintWritten);
    tinted = Ref<Graphic>(now);
}

void Selectable::ApplyScale(bool squished) {
    Element& e = Owner();
    if (scaleWritten) {
        const bool untouched = e.LocalScale() == scaleApplied;
        // Refreshing during a hold must not squish twice: a factor of 0.9 would otherwise give
        // 0.81.
        if (squished && untouched) return;
        if (untouched) e.SetLocalScale(scaleBase);
        scaleWritten = false;
    }
    if (!squished) return;
    scaleBase = e.LocalScale();
    scaleApplied = {scaleBase.x * pressedScale, scaleBase.y * pressedScale, scaleBase.z};
    e.SetLocalScale(scaleApplied);
    scaleWritten = true;
}

}  // namespace engine
