#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Native dialogs. Showing one returns at once or after the choice, as the implementation can; the
// chosen button's action runs when the player chooses, and never for a dialog dismissed without a
// choice.
class Dialogs {
public:
    struct Button {
        std::string text;
        std::function<void()> action;  // may be empty
    };
    enum RatingChoice { Rate = 0, Decline = 1, Remind = 2 };
    using Chosen = std::function<void(int index)>;

    virtual ~Dialogs() = default;

    void ShowMessage(const std::string& title, const std::string& text, const std::vector<Button>& buttons);
    // Buttons in the order rate, decline, remind (the RatingChoice values). Rate opens the store
    // link of the device's platform (iOS link on iOS, the Android one otherwise) through the
    // engine's UrlOpener service; decline runs onDecline.
    void ShowRatingDialog(const std::string& title, const std::string& message, const std::string& rateText,
                          const std::string& declineText, const std::string& remindText, const std::string& iosUrl,
                          const std::string& androidUrl, std::function<void()> onDecline = {});

protected:
    // Shows the dialog and calls onChosen with the index of the chosen button (at once or later),
    // or with -1 when it was dismissed or could not be shown.
    virtual void Present(const std::string& title, const std::string& text, const std::vector<std::string>& buttons,
                         Chosen onChosen) = 0;
};

}  // namespace engine
