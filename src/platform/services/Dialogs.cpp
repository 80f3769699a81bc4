#include "platform/services/Dialogs.h"

#include "platform/services/Device.h"
#include "platform/scene/Engine.h"
#include "platform/services/UrlOpener.h"

namespace engine {

int Dialogs::ShowMessage(const std::string& title, const std::string& text, const std::vector<Button>& buttons) {
    std::vector<std::string> labels;
    labels.reserve(buttons.size());
    for (const Button& b : buttons) labels.push_back(b.text);
    const int chosen = Choose(title, text, labels);
    if (chosen < 0 || chosen >= static_cast<int>(buttons.size())) return -1;
    if (buttons[chosen].action) buttons[chosen].action();
    return chosen;
}

int Dialogs::ShowRatingDialog(const std::string& title, const std::string& message, const std::string& rateText,
                              const std::string& declineText, const std::string& remindText,
                              const std::string& iosUrl, const std::string& androidUrl) {
    auto rate = [&] {
        if (!Engine::Exists()) return;
        const Device* device = Engine::Get().FindService<Device>();
        const bool ios = device && device->IsIOS();
        if (UrlOpener* opener = Engine::Get().FindService<UrlOpener>()) opener->Open(ios ? iosUrl : androidUrl);
    };
    return ShowMessage(title, message, {{rateText, rate}, {declineText, {}}, {remindText, {}}});
}

}  // namespace engine
