#pragma once
#include <functional>
#include <string>

namespace engine {

enum class KeyboardKind { Default, AsciiCapable, NumberPad, EmailAddress };
enum class KeyboardStatus { Closed, Visible, Done, Cancelled };  // Closed: never opened

// The on-screen keyboard service: one text being edited at a time. The text field that shows it
// in the game reads Text(), Placeholder() and IsVisible(). Text is cleaned as it arrives
// (Utf8Text::Clean), so it is always valid UTF-8 without control or bidirectional-override
// characters. The character limit counts characters (UTF-8 code points), not bytes; 0 means no limit.
class OnScreenKeyboard {
public:
    virtual ~OnScreenKeyboard() = default;
    OnScreenKeyboard(const OnScreenKeyboard&) = delete;
    OnScreenKeyboard& operator=(const OnScreenKeyboard&) = delete;

    // Opening again while open starts over with the new text. The limit stays as it was set.
    void Open(const std::string& initialText, KeyboardKind kind = KeyboardKind::Default,
              const std::string& placeholder = "");
    // Closes as done (the text is kept) unless told otherwise.
    void Close(KeyboardStatus how = KeyboardStatus::Done);

    bool IsVisible() const { return status == KeyboardStatus::Visible; }
    KeyboardStatus Status() const { return status; }
    const std::string& Text() const { return text; }
    // Cut to the limit.
    void SetText(const std::string& value);
    const std::string& Placeholder() const { return placeholder; }
    KeyboardKind Kind() const { return kind; }
    int CharacterLimit() const { return characterLimit; }
    // Cuts the current text when it is longer.
    void SetCharacterLimit(int limit);

    static size_t CountCharacters(const std::string& utf8);
    // Characters the game cannot draw (where it has no font for them) are left out of the text as
    // it arrives, so that no name is kept that shows as boxes; until set, every one is kept.
    void SetDrawable(std::function<bool(char32_t)> canDraw) { drawable = std::move(canDraw); }

protected:
    OnScreenKeyboard() = default;
    // Typing while visible: appends as many whole characters as the limit leaves room for.
    void Insert(const std::string& utf8);
    // Removes the last character (all of its bytes).
    void DeleteLastCharacter();
    // After every Open (true) and after closing (false).
    virtual void VisibilityChanged(bool /*visible*/) {}

private:
    std::string Keepable(const std::string& utf8) const;
    std::function<bool(char32_t)> drawable;
    std::string text;
    std::string placeholder;
    KeyboardKind kind = KeyboardKind::Default;
    KeyboardStatus status = KeyboardStatus::Closed;
    int characterLimit = 0;
};

}  // namespace engine
