#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Native dialogs. Showing one waits for the player's choice and then runs it (on the desktop the
// frame stalls meanwhile; the frame clock's cap absorbs that).
class Dialogs {
public:
    struct Button {
        std::string text;
        std::function<void()> action;  // may be empty
    };
    enum RatingChoice { Rate = 0, Decline = 1, Remind = 2 };

    virtual ~Dialogs() = default;

    // Runs the chosen button's action. Returns its index, or -1 when the dialog was dismissed
    // without a choice or could not be shown.
    int ShowMessage(const std::string& title, const std::string& text, const std::vector<Button>& buttons);
    // Buttons in the order rate, decline, remind (the RatingChoice values). Rate opens the store
    // link of the device's platform (iOS link on iOS, the Android one otherwise) through the
    // engine's UrlOpener service.
    int ShowRatingDialog(const std::string& title, const std::string& message, const std::string& rateText,
                         const std::string& declineText, const std::string& remindText, const std::string& iosUrl,
                         const std::string& androidUrl);

protected:
    // Shows the dialog and returns the index of the chosen button, -1 for none.
    virtual int Choose(const std::string& title, const std::string& text,
                       const std::vector<std::string>& buttons) = 0;
};

}  // namespace engine
