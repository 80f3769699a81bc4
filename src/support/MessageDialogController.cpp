/*
 * Builds a popup from its prefab under the current popup layer, fills in the texts, shows as many
 * buttons as there are choices and keeps the callback in that new instance. Present returns at
 * once; the answer comes later through ChoiceClick or CloseClick. Whichever comes first sets
 * isDecided, so one dialog reports at most one choice.
 */
#include "support/MessageDialogController.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Text.h"
#include "support/PopupLayer.h"

namespace kivo {

bool MessageDialogController::Present(const std::string& title, const std::string& text,
                                      const std::vector<std::string>& buttons, std::function<void(int)> onChosen) {
    engine::Element* layer = PopupLayer::Current();
    if (!layer) return false;
    engine::Element* popup = engine::Engine::Get().Instantiate(prefabPath, layer, false);
    if (!popup) return false;
    popup->SetLocalPosition({0, 0, 0});
    auto* dialog = popup->GetComponent<MessageDialogController>();
    if (!dialog || buttons.empty() || buttons.size() > dialog->choiceButtons.size()) {
        engine::Engine::Get().Destroy(popup);
        return false;
    }
    if (dialog->titleText) dialog->titleText->SetText(title);
    if (dialog->messageText) dialog->messageText->SetText(text);
    // The choices shown stand centred on the place of the middle one, one below the other.
    const size_t slots = dialog->choiceButtons.size();
    // The check above leaves at least one button here. The places are read before the loop moves
    // them.
    const float first = dialog->choiceButtons.front()->LocalPosition().y;
    const float step = slots > 1 ? dialog->choiceButtons[1]->LocalPosition().y - first : 0;
    const float middle = first + step * (static_cast<float>(slots) - 1) / 2;
    for (size_t i = 0; i < slots; ++i) {
        engine::Element* button = dialog->choiceButtons[i];
        button->SetActive(i < buttons.size());
        if (i >= buttons.size()) continue;
        // With buttons at 100, 0 and -100, step is -100 and middle is 0, so two choices go to 50
        // and -50.
        const float y = middle + step * (static_cast<float>(i) - (static_cast<float>(buttons.size()) - 1) / 2);
        button->SetLocalPosition({button->LocalPosition().x, y, 0});
        if (i < dialog->choiceTexts.size()) dialog->choiceTexts[i]->SetText(buttons[i]);
    }
    dialog->onChosen = std::move(onChosen);
    return true;
}

void MessageDialogController::ChoiceClick(int index) {
    if (isDecided) return;
    isDecided = true;
    Close();
    // Close only starts the hide animation, so the callback is still there to call.
    if (onChosen) onChosen(index);
}

void MessageDialogController::CloseClick() {
    if (isDecided) return;
    isDecided = true;
    Close();
}

}  // namespace kivo
