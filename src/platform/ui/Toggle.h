#pragma once
#include <functional>

#include "platform/scene/ListenerList.h"
#include "platform/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off widget: a tap flips it. Value-changed listeners hear every change of IsOn, however
// it is made, and only real changes. The optional checkmark element is shown while on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    int AddListener(std::function<void(bool)> listener) { return valueChanged.Add(std::move(listener)); }
    void RemoveListener(int id) { valueChanged.Remove(id); }
    void RemoveAllListeners() { valueChanged.Clear(); }

    Element* Checkmark() const { return checkmark.Get(); }
    void SetCheckmark(Element* element);
    ToggleGroup* Group() const { return group; }
    // Joining while on turns the group's other toggles off. nullptr leaves the group.
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnEnable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void RefreshCheckmark();

    bool isOn = false;
    Ref<Element> checkmark;
    ToggleGroup* group = nullptr;
    ListenerList<bool> valueChanged;
};

}  // namespace engine
