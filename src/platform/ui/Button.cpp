/*
 * Sends taps and scripted clicks through one interactivity check before click listeners run.
 */
#include "platform/ui/Button.h"

namespace engine {

void Button::Click() {
    if (IsInteractive()) clickListeners.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (PressHasSettled(e)) Click();
}

void Button::OnPress(PointerEventData& e) {
    (void)e;
    // Fires on the press itself, even if no click follows.
    downListeners.Invoke();
}

}  // namespace engine
