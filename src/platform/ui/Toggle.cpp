/*
 * Holds an on/off state and keeps the checkmark, the group and the listeners in step with it. Taps
 * and both setters meet in Set, which returns early when nothing changes. Turning on makes the
 * group switch the others off through NotifyToggleOn.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/ToggleGroup.h"

namespace engine {

Toggle::~Toggle() {
    // The group holds plain pointers, so a dying toggle has to take itself out.
    if (group) group->Unregister(this);
}

void Toggle::SetIsOn(bool value) { Set(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) return;
    // In a group that must keep one on, turning off the last one is refused without notice.
    if (!value && group && !group->AllowSwitchOff() && !group->AnyOtherOn(this)) return;
    isOn = value;
    RefreshCheckmark();
    // The others go off before this one reports, so listeners see the group settled.
    if (isOn && group) group->NotifyToggleOn(this, notify);
    if (notify) valueChanged.Invoke(isOn);
}

void Toggle::SetCheckmark(Element* element) {
    checkmark = Ref<Element>(element);
    RefreshCheckmark();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (group == newGroup) return;
    if (group) group->Unregister(this);
    group = newGroup;
    if (!group) return;
    group->Register(this);
    if (isOn) group->NotifyToggleOn(this, true);
}

void Toggle::OnPointerClick(PointerEventData& e) {
    (void)e;
    if (IsInteractive()) SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    RefreshCheckmark();
}

void Toggle::RefreshCheckmark() {
    if (Element* mark = checkmark.Get()) mark->SetActive(isOn);
}

}  // namespace engine
