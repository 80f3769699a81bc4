#pragma once
#include <functional>
#include <string>
#include <vector>

#include "support/PopupController.h"

namespace engine {
class Text;
}

namespace kivo {

// A question for grown-ups before the game leads out of itself (a web page, a store page, the
// rating prompt): a two-digit number written in words, to be tapped in digits. A child who
// cannot read it hits the answer by chance about once in a hundred tries. A wrong digit closes
// the popup quietly, as do its close button and the back key; only the right answer goes on.
//
// A build setting turns the gate on; isEnabled starts from it and tests may change it.
class ParentalGateController : public PopupController {
public:
    static constexpr const char* prefabPath = "Prefabs/ParentalGatePopup";
    static bool isEnabled;

    // With the gate off, runs onPassed at once. With it on, opens the gate over the current
    // scene and runs onPassed only when the answer is right (never when no scene can show it).
    // With evenWhenOff, the gate opens whatever the setting (what only a grown-up may do).
    static void Guard(std::function<void()> onPassed, bool evenWhenOff = false);
    // "forty-seven" for 47; for 0 to 99.
    static std::string NumberInWords(int number);

    void DigitClick(int digit);
    void CloseClick();
    int answer() const { return answerValue; }

    // Scene-configured.
    engine::Text* questionText = nullptr;
    engine::Text* entryText = nullptr;

protected:
    void Awake() override;

private:
    void ShowEntry();

    std::function<void()> onPassed;
    int answerValue = 0;
    std::vector<int> entered;
    bool isDecided = false;
};

}  // namespace kivo
