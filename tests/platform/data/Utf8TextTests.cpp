/*
 * Feeds damaged and unwanted UTF-8 through the cleaning function and compares the result byte for
 * byte, then checks that counting and cutting work on code points. Bytes that form no valid
 * character each become one U+FFFD, while valid but unwanted characters vanish without a
 * replacement.
 */
#include <gtest/gtest.h>

#include "platform/data/Utf8Text.h"

namespace engine {
namespace {

const std::string bad = "\xEF\xBF\xBD";  // U+FFFD

TEST(Utf8TextTest, CleanReplacesEachBadByteAndDropsControlAndBidiCharacters) {
    // Some literals are split because a hex escape would swallow a following letter such as b. The
    // input with a NUL gives its length, 8, since a plain literal would end there.
    const struct {
        const char* what;
        std::string in, out;
    } cases[] = {
        {"plain and wide characters stay", "Zoë 🍒 \xEF\xBF\xBD", "Zoë 🍒 \xEF\xBF\xBD"},
        {"stray continuation bytes", "a\x80\xBF" "b", "a" + bad + bad + "b"},
        {"bytes that never start a character", "\xFF\xFE\xC0\xC1\xF5", bad + bad + bad + bad + bad},
        {"overlong slash", "\xC0\xAF", bad + bad},
        {"overlong three-byte form", "\xE0\x80\xAF", bad + bad + bad},
        {"a surrogate", "\xED\xA0\x80", bad + bad + bad},
        {"past U+10FFFF", "\xF4\x90\x80\x80", bad + bad + bad + bad},
        {"cut short at the end", "x\xE2\x82", "x" + bad + bad},
        {"cut short by a plain letter", "\xE2\x82z", bad + bad + "z"},
        {"NUL, tab, newline, escape, DEL", std::string("a\0b\t\n\x1B\x7F" "c", 8), "abc"},
        {"C1 controls", "a\xC2\x80\xC2\x9F" "b", "ab"},
        {"bidirectional overrides, embeddings, isolates and marks",
         "\xE2\x80\xAE" "evil\xE2\x80\xAA\xE2\x80\xAC\xE2\x81\xA6\xE2\x81\xA9\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C", "evil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string clean = Utf8Text::Clean(c.in);
        EXPECT_EQ(clean, c.out);
        EXPECT_EQ(Utf8Text::Clean(clean), clean) << "cleaning twice changes nothing";
    }
}

TEST(Utf8TextTest, CountAndCutGoByCodePoints) {
    // Four characters in 2 + 4 + 1 + 3 = 10 bytes.
    EXPECT_EQ(Utf8Text::CountCharacters("é🍒a" + bad), 4u);
    EXPECT_EQ(Utf8Text::CutToCharacters("é🍒a", 2), "é🍒");
    EXPECT_EQ(Utf8Text::CutToCharacters("abc", 0), "");
    EXPECT_EQ(Utf8Text::CutToCharacters("abc", 9), "abc");
}

}  // namespace
}  // namespace engine
