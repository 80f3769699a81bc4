/*
 * Asks for a random two-digit number spelled out in words and runs a stored callback once its
 * digits are tapped in order. Guard either runs the callback straight away or creates the popup
 * and hands it over; Awake picks the number and shows it. DigitClick then checks each tap against
 * the answer, and isDecided ends the entry after a wrong digit, the full answer or the close
 * button.
 */
#include "support/ParentalGateController.h"

#include "BuildSettings.h"
#include "platform/data/Translations.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Text.h"
#include "support/PopupLayer.h"
#include "support/UiActions.h"

namespace kivo {

bool ParentalGateController::isEnabled = settings::parentalGate;

void ParentalGateController::Guard(std::function<void()> onPassed, bool evenWhenOff) {
    if (!isEnabled && !evenWhenOff) {
        if (onPassed) onPassed();
        return;
    }
    engine::Element* layer = PopupLayer::Current();
    if (!layer) return;
    engine::Element* popup = engine::Engine::Get().Instantiate(prefabPath, layer, false);
    if (!popup) return;
    popup->SetLocalPosition({0, 0, 0});
    if (auto* gate = popup->GetComponent<ParentalGateController>()) gate->onPassed = std::move(onPassed);
}

std::string ParentalGateController::NumberInWords(int number) {
    static const char* const small[] = {"zero",    "one",     "two",       "three",    "four",
                                        "five",    "six",     "seven",     "eight",    "nine",
                                        "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                        "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (number < 0 || number > 99) return "";
    if (number < 20) return small[number];
    std::string words = tens[number / 10];
    // 47 joins tens[4] and small[7] with a hyphen; 40 has no ones digit and stays plain "forty".
    if (number % 10) words += std::string("-") + small[number % 10];
    return words;
}

void ParentalGateController::Awake() {
    PopupController::Awake();
    // Two different digits, neither 0: an answer of two taps that no single key repeats.
    auto& rng = engine::Engine::Get().Rng();
    const int tensDigit = rng.Range(2, 10);
    int onesDigit = rng.Range(1, 9);
    // Stepping over the tens digit avoids a second draw: with 4 as tens, 3 stays 3, 4 becomes 5
    // and 8 becomes 9.
    if (onesDigit >= tensDigit) ++onesDigit;
    answerValue = tensDigit * 10 + onesDigit;
    if (questionText) questionText->SetText(engine::TrC("number", NumberInWords(answerValue)));
    ShowEntry();
}

void ParentalGateController::ShowEntry() {
    if (!entryText) return;
    std::string shown;
    const std::string digits = std::to_string(answerValue);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i) shown += ' ';
        // After a first tap of 4 on 47 the entry reads "4 _".
        shown += i < entered.size() ? static_cast<char>('0' + entered[i]) : '_';
    }
    entryText->SetText(shown);
}

void ParentalGateController::DigitClick(int digit) {
    PlayButtonSound();
    if (isDecided) return;
    const std::string digits = std::to_string(answerValue);
    entered.push_back(digit);
    ShowEntry();
    // The index stays in range because a wrong digit or the last right one sets isDecided, and
    // later taps return before adding to entered.
    if (digits[entered.size() - 1] != static_cast<char>('0' + digit)) {
        isDecided = true;
        Close();
        return;
    }
    if (entered.size() == digits.size()) {
        isDecided = true;
        Close();
        if (onPassed) onPassed();
    }
}

void ParentalGateController::CloseClick() {
    PlayButtonSound();
    // Digits tapped while the popup is still hiding can then no longer pass the gate.
    isDecided = true;
    Close();
}

}  // namespace kivo
