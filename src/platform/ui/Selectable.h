#pragma once
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Element.h"
#include "platform/ui/Graphic.h"
#include "platform/input/PointerHandlers.h"

namespace engine {

// Base of the pressable widgets: an interactable flag and the pressed look. While a pointer holds
// it and is over it the target graphic is tinted (and the element optionally squished), as on a
// phone: slid off, the widget looks released, and looks pressed again when the finger comes back
// (releasing outside still does nothing). When not interactable the
// graphic is dimmed and pointers do nothing. A colour or scale that someone else sets meanwhile
// (a tween, the game) is left alone when the look is taken back.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerExitHandler,
                   public IPointerEnterHandler {
public:
    ~Selectable() override;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    // Active, enabled and interactable: whether pointers act on it now.
    bool IsInteractive() const { return interactable && IsActiveAndEnabled(); }

    // By default the first Graphic on this element.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Color PressedTint() const { return pressedTint; }
    void SetPressedTint(Color tint);
    Color DisabledTint() const { return disabledTint; }
    void SetDisabledTint(Color tint);
    // Scale factor of the element while pressed; 1 leaves the scale alone.
    float PressedScale() const { return pressedScale; }
    void SetPressedScale(float factor) { pressedScale = factor; }
    bool IsPressed() const { return pressed; }
    // A widget that leads elsewhere or throws work away ignores presses that come before the scene
    // has settled (EventSystem::HasSettled), so a double tap cannot run on through it.
    bool WaitsToSettle() const { return waitsToSettle; }
    void SetWaitsToSettle(bool value) { waitsToSettle = value; }
    // Held and with the pointer over it: what the pressed look shows.
    bool LooksPressed() const { return pressed && pointerOver; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A press was taken by an interactive widget.
    virtual void OnPress(PointerEventData& e) { (void)e; }
    // Whether this press may act on the widget, as far as settling goes.
    bool PressHasSettled(const PointerEventData& e) const;

private:
    void RefreshLook();
    void ApplyTint(Color tint);
    void ApplyScale(bool squished);

    bool interactable = true;
    bool waitsToSettle = false;
    bool pressed = false;
    bool pointerOver = false;
    int64_t pressPointer = 0;
    bool targetSet = false;
    Ref<Graphic> target;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};
    float pressedScale = 1;

    // What the look changed, to undo it exactly.
    Ref<Graphic> tinted;
    Color tintBase;
    Color tintWritten;
    bool scaleWritten = false;
    Vec3 scaleBase;
    Vec3 scaleApplied;
};

}  // namespace engine
