#pragma once
#include <vector>

#include "platform/scene/Component.h"

namespace engine {

class Toggle;

// Makes its toggles exclusive: turning one on turns the others off, each firing its own change.
// Without allowSwitchOff the last toggle that is on cannot be turned off.
class ToggleGroup : public Component {
public:
    ~ToggleGroup() override;

    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { allowSwitchOff = allow; }
    const std::vector<Toggle*>& Toggles() const { return toggles; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every toggle off, with notification, even when switching off is not allowed.
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    // Called by a toggle that has just been turned on.
    void NotifyToggleOn(Toggle* on, bool notify);
    bool AnyOtherOn(const Toggle* except) const;

    std::vector<Toggle*> toggles;
    bool allowSwitchOff = false;
};

}  // namespace engine
