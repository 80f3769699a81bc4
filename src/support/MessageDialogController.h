#pragma once
#include <functional>
#include <string>
#include <vector>

#include "support/PopupController.h"

namespace engine {
class Element;
class Text;
}  // namespace engine

namespace kivo {

// A message with a title and a row of choices, drawn over the current scene as a popup: the game's
// form of a system dialog. A choice closes it and then reports its index; the close button and
// the back key close it without a choice.
class MessageDialogController : public PopupController {
public:
    static constexpr const char* prefabPath = "Prefabs/MessageDialog";

    // Opens the dialog over the current scene; false when no scene can show it. onChosen gets the
    // index of the chosen button, or nothing at all when the dialog is closed without a choice.
    static bool Present(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                        std::function<void(int)> onChosen);

    void ChoiceClick(int index);
    void CloseClick();

    // Scene-configured: the labels' texts and one button for each possible choice, in order.
    engine::Text* titleText = nullptr;
    engine::Text* messageText = nullptr;
    std::vector<engine::Element*> choiceButtons;
    std::vector<engine::Text*> choiceTexts;

private:
    std::function<void(int)> onChosen;
    bool isDecided = false;
};

}  // namespace kivo
