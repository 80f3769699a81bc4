/*
 * Edits one UTF-8 text under an optional character limit. Both ways in, SetText and Insert, pass
 * through Keepable before the limit is applied, so dropped characters use up no room. Open and
 * Close move the status and then tell the subclass through VisibilityChanged; Insert and
 * DeleteLastCharacter do nothing unless the keyboard is visible.
 */
#include "platform/services/OnScreenKeyboard.h"

#include "platform/data/Utf8Text.h"

namespace engine {

namespace {

// Continuation bytes have the form 10xxxxxx; any other byte starts a character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string OnScreenKeyboard::Keepable(const std::string& utf8) const {
    const std::string clean = Utf8Text::Clean(utf8);
    if (!drawable) return clean;
    std::string kept;
    for (size_t i = 0; i < clean.size();) {
        // Valid UTF-8 now: a lead byte and its continuation bytes.
        size_t end = i + 1;
        while (end < clean.size() && IsContinuation(clean[end])) ++end;
        const auto lead = static_cast<unsigned char>(clean[i]);
        const int length = static_cast<int>(end - i);
        // The mask strips the length bits from the lead byte. For E2 82 AC the length is 3 and the
        // mask 0x0F, leaving 2; the loop then gives 0x82 and finally 0x20AC.
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (size_t k = i + 1; k < end; ++k) c = (c << 6) | (static_cast<unsigned char>(clean[k]) & 0x3F);
        if (drawable(c)) kept.append(clean, i, end - i);
        i = end;
    }
    return kept;
}

size_t OnScreenKeyboard::CountCharacters(const std::string& utf8) { return Utf8Text::CountCharacters(utf8); }

void OnScreenKeyboard::Open(const std::string& initialText, KeyboardKind kind_, const std::string& placeholder_) {
    kind = kind_;
    placeholder = placeholder_;
    SetText(initialText);
    status = KeyboardStatus::Visible;
    // Called last, so an override already sees the new text and status.
    VisibilityChanged(true);
}

void OnScreenKeyboard::Close(KeyboardStatus how) {
    if (!IsVisible()) return;
    // Anything but Cancelled becomes Done, so passing Visible or Closed still ends as a finished
    // edit.
    status = how == KeyboardStatus::Cancelled ? KeyboardStatus::Cancelled : KeyboardStatus::Done;
    VisibilityChanged(false);
}

void OnScreenKeyboard::SetText(const std::string& value) {
    const std::string clean = Keepable(value);
    text = characterLimit > 0 ? Utf8Text::CutToCharacters(clean, static_cast<size_t>(characterLimit)) : clean;
}

void OnScreenKeyboard::SetCharacterLimit(int limit) {
    characterLimit = limit > 0 ? limit : 0;
    // Setting the text again applies the new limit, and also the drawable test as it stands now.
    SetText(text);
}

void OnScreenKeyboard::Insert(const std::string& typed) {
    if (!IsVisible()) return;
    // Cleaned before it is counted: a stray byte is one character, a control character none.
    const std::string utf8 = Keepable(typed);
    if (characterLimit <= 0) {
        text += utf8;
        return;
    }
    const size_t have = CountCharacters(text);
    const size_t limit = static_cast<size_t>(characterLimit);
    // Keeps the unsigned subtraction below from wrapping. With limit 8 and 6 present, typing 5
    // characters appends 2.
    if (have >= limit) return;
    text += Utf8Text::CutToCharacters(utf8, limit - have);
}

void OnScreenKeyboard::DeleteLastCharacter() {
    if (!IsVisible() || text.empty()) return;
    // Walks back from the last byte to the lead byte of its character, so erasing from there
    // leaves no partial sequence.
    size_t end = text.size() - 1;
    while (end > 0 && IsContinuation(text[end])) --end;
    text.erase(end);
}

}  // namespace engine
