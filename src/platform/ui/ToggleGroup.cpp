/*
 * Keeps at most one member on when a toggle reports turning on, and answers which members are on.
 * Toggles and group point at each other with plain pointers, so each side clears the link when it
 * is destroyed.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/ui/Toggle.h"

namespace engine {

ToggleGroup::~ToggleGroup() {
    for (Toggle* t : toggles) t->group = nullptr;
}

bool ToggleGroup::AnyTogglesOn() const { return AnyOtherOn(nullptr); }

bool ToggleGroup::AnyOtherOn(const Toggle* except) const {
    return std::any_of(toggles.begin(), toggles.end(), [except](Toggle* t) { return t != except && t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles)
        if (t->IsOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allowed = allowSwitchOff;
    // Lifted for the loop, since Toggle::Set would otherwise refuse to turn off the last one.
    allowSwitchOff = true;
    // Listeners run inside SetIsOn and may add or remove members, so the loop walks a copy and
    // skips toggles that have left.
    const std::vector<Toggle*> copy = toggles;
    for (Toggle* t : copy)
        if (std::find(toggles.begin(), toggles.end(), t) != toggles.end()) t->SetIsOn(false);
    allowSwitchOff = allowed;
}

void ToggleGroup::Register(Toggle* toggle) {
    if (std::find(toggles.begin(), toggles.end(), toggle) == toggles.end()) toggles.push_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) { toggles.erase(std::remove(toggles.begin(), toggles.end(), toggle), toggles.end()); }

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // A listener may change the group while the others are being turned off.
    const std::vector<Toggle*> copy = toggles;
    for (Toggle* t : copy) {
        if (t == on || std::find(toggles.begin(), toggles.end(), t) == toggles.end()) continue;
        if (t->IsOn()) {
            // Written directly, so the switch-off rule in Toggle::Set is not consulted; the
            // checkmark and listeners are therefore handled here.
            t->isOn = false;
            t->RefreshCheckmark();
            if (notify) t->valueChanged.Invoke(false);
        }
    }
}

}  // namespace engine

