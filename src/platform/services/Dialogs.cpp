/*
 * Splits a dialog into labels, which go to the implementation's Present, and actions, which wait
 * in a callback for the chosen index. The rating dialog is an ordinary message built on the same
 * path.
 */
#include "platform/services/Dialogs.h"

#include "platform/services/Device.h"
#include "platform/scene/Engine.h"
#include "platform/services/UrlOpener.h"

namespace engine {

void Dialogs::ShowMessage(const std::string& title, const std::string& text, const std::vector<Button>& buttons) {
    std::vector<std::string> labels;
    std::vector<std::function<void()>> actions;
    labels.reserve(buttons.size());
    actions.reserve(buttons.size());
    for (const Button& b : buttons) {
        labels.push_back(b.text);
        actions.push_back(b.action);
    }
    // The callback owns its copies of the actions, because the choice may come after this call has
    // returned and the caller's buttons are gone.
    Present(title, text, labels, [actions = std::move(actions)](int chosen) {
        if (chosen < 0 || chosen >= static_cast<int>(actions.size())) return;
        if (actions[chosen]) actions[chosen]();
    });
}

void Dialogs::ShowRatingDialog(const std::string& title, const std::string& message, const std::string& rateText,
                               const std::string& declineText, const std::string& remindText,
                               const std::string& iosUrl, const std::string& androidUrl,
                               std::function<void()> onDecline) {
    // Services are looked up when the button is pressed, not when the dialog is shown. Without an
    // engine or an opener nothing happens; without a Device the Android link is used.
    auto rate = [iosUrl, androidUrl] {
        if (!Engine::Exists()) return;
        const Device* device = Engine::Get().FindService<Device>();
        const bool ios = device && device->IsIOS();
        if (UrlOpener* opener = Engine::Get().FindService<UrlOpener>()) opener->Open(ios ? iosUrl : androidUrl);
    };
    ShowMessage(title, message, {{rateText, rate}, {declineText, std::move(onDecline)}, {remindText, {}}});
}

}  // namespace engine
