#pragma once
#include <functional>

#include "platform/scene/ListenerList.h"
#include "platform/ui/Selectable.h"

namespace engine {

// A pressable widget with click listeners (a completed tap) and pointer-down listeners (the
// moment a finger lands, for feedback that must not wait for the release).
class Button : public Selectable, public IPointerClickHandler {
public:
    int AddListener(std::function<void()> listener) { return clickListeners.Add(std::move(listener)); }
    void RemoveListener(int id) { clickListeners.Remove(id); }
    void RemoveAllListeners() { clickListeners.Clear(); }
    int AddDownListener(std::function<void()> listener) { return downListeners.Add(std::move(listener)); }
    void RemoveDownListener(int id) { downListeners.Remove(id); }

    // Clicks as a tap would: nothing happens unless the button is interactive.
    void Click();
    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnPress(PointerEventData& e) override;

private:
    ListenerList<> clickListeners;
    ListenerList<> downListeners;
};

}  // namespace engine
