/*
 * Turns text of unknown quality into valid UTF-8 fit for display, and counts or cuts valid UTF-8
 * by code point. Clean walks its input with Decode, which checks one character at a time, and asks
 * IsDropped which of the decoded ones to leave out. CountCharacters and CutToCharacters do no such
 * check: they just look for bytes that start a character, so they need text that is already valid,
 * such as Clean's result.
 */
#include "platform/data/Utf8Text.h"

namespace engine {

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed character at text[i] and its code point; 0 when there is none.
size_t Decode(std::string_view text, size_t i, char32_t& cp) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80) {
        cp = b;
        return 1;
    }
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    // C0 and C1 could start nothing but overlong forms, so two-byte characters begin at C2.
    if (b >= 0xC2 && b <= 0xDF) {
        length = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        length = 3;
        cp = b & 0x0F;
        if (b == 0xE0) low = 0xA0;   // no overlong forms
        if (b == 0xED) high = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        length = 4;
        cp = b & 0x07;
        if (b == 0xF0) low = 0x90;
        if (b == 0xF4) high = 0x8F;  // nothing past U+10FFFF
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t k = 1; k < length; ++k) {
        const unsigned char c = byte(i + k);
        if (k == 1 ? (c < low || c > high) : !IsContinuation(c)) return 0;
        // Each further byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    return length;
}

bool IsDropped(char32_t cp) {
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return true;
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069);
}

}  // namespace

std::string Utf8Text::Clean(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = 0;
        const size_t length = Decode(text, i, cp);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            // Just one byte is passed over, so decoding resumes at the next: E2 82 41 gives two
            // U+FFFD and then 'A'.
            ++i;
            continue;
        }
        if (!IsDropped(cp)) out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

size_t Utf8Text::CountCharacters(std::string_view utf8) {
    size_t n = 0;
    for (char c : utf8)
        if (!IsContinuation(static_cast<unsigned char>(c))) ++n;
    return n;
}

std::string Utf8Text::CutToCharacters(std::string_view utf8, size_t limit) {
    size_t characters = 0;
    // With limit 2, the bytes 61 C3 A9 62 are cut at index 3, where a third character starts.
    for (size_t i = 0; i < utf8.size(); ++i)
        if (!IsContinuation(static_cast<unsigned char>(utf8[i])) && characters++ == limit)
            return std::string(utf8.substr(0, i));
    return std::string(utf8);
}

}  // namespace engine
