#include "platform/services/OnScreenKeyboard.h"

namespace engine {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Bytes of the first `characters` characters of the text.
size_t PrefixBytes(const std::string& utf8, size_t characters) {
    size_t i = 0;
    for (size_t n = 0; i < utf8.size(); ++n) {
        if (n == characters) break;
        ++i;
        while (i < utf8.size() && IsContinuation(utf8[i])) ++i;
    }
    return i;
}

}  // namespace

size_t OnScreenKeyboard::CountCharacters(const std::string& utf8) {
    size_t n = 0;
    for (char c : utf8)
        if (!IsContinuation(c)) ++n;
    return n;
}

void OnScreenKeyboard::Open(const std::string& initialText, KeyboardKind kind_, const std::string& placeholder_) {
    kind = kind_;
    placeholder = placeholder_;
    SetText(initialText);
    status = KeyboardStatus::Visible;
    VisibilityChanged(true);
}

void OnScreenKeyboard::Close(KeyboardStatus how) {
    if (!IsVisible()) return;
    status = how == KeyboardStatus::Cancelled ? KeyboardStatus::Cancelled : KeyboardStatus::Done;
    VisibilityChanged(false);
}

void OnScreenKeyboard::SetText(const std::string& value) {
    text = characterLimit > 0 ? value.substr(0, PrefixBytes(value, static_cast<size_t>(characterLimit))) : value;
}

void OnScreenKeyboard::SetCharacterLimit(int limit) {
    characterLimit = limit > 0 ? limit : 0;
    SetText(text);
}

void OnScreenKeyboard::Insert(const std::string& utf8) {
    if (!IsVisible()) return;
    if (characterLimit <= 0) {
        text += utf8;
        return;
    }
    const size_t have = CountCharacters(text);
    const size_t limit = static_cast<size_t>(characterLimit);
    if (have >= limit) return;
    text += utf8.substr(0, PrefixBytes(utf8, limit - have));
}

void OnScreenKeyboard::DeleteLastCharacter() {
    if (!IsVisible() || text.empty()) return;
    size_t end = text.size() - 1;
    while (end > 0 && IsContinuation(text[end])) --end;
    text.erase(end);
}

}  // namespace engine
