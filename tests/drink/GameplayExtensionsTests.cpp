/*
 * Pins down how numbers, vectors and colours become text and are read back, in a format that must
 * not depend on the machine's locale. One set of checks runs twice, first under the default locale
 * and then under one that writes decimal commas, if such a locale is installed. Texts that cannot
 * supply enough numbers must throw std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <locale>
#include <stdexcept>

#include "drink/GameplayExtensions.h"

using kivo::GlobalExtensions::GameplayExtensions;

namespace {

// Sets a locale that writes decimal commas for the test's length, when the machine has one.
class CommaLocale {
public:
    CommaLocale() {
        // Tries the names in turn and keeps the first one installed; with none, active stays false
        // and the test is skipped.
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"}) {
            try {
                // An unknown name makes the std::locale constructor throw, before the global
                // locale is touched.
                std::locale::global(std::locale(name));
            } catch (const std::runtime_error&) {
                continue;
            }
            // Formatting of the printf family follows the C locale, so that one is set as well as
            // the C++ one.
            std::setlocale(LC_ALL, name);
            active = true;
            return;
        }
    }
    // Restores both locales even when the test leaves early through a skip or a failed assertion.
    ~CommaLocale() {
        std::locale::global(std::locale::classic());
        std::setlocale(LC_ALL, "C");
    }
    bool active = false;
};

// At most seven significant digits are kept. Plain notation runs from 0.0001 up to seven whole
// digits: 9999999 stays as it is, while 12345678 becomes 1.234568E+07. Exponents carry a sign and
// at least two digits, and negative zero loses its sign.
const struct { float value; const char* text; } numberCases[] = {
    {0, "0"},
    {-0.0f, "0"},
    {1, "1"},
    {-450, "-450"},
    {40, "40"},
    {0.5f, "0.5"},
    {1.0f / 3, "0.3333333"},
    {0.0001f, "0.0001"},
    {0.00001f, "1E-05"},
    {-0.000012345678f, "-1.234568E-05"},
    {359.99f, "359.99"},
    {0.123456789f, "0.1234568"},
    {999999, "999999"},
    {1234567, "1234567"},
    {9999999, "9999999"},
    {12345678.0f, "1.234568E+07"},
    {123456789.0f, "1.234568E+08"},
    {1e20f, "1E+20"},
    {1.5e-38f, "1.5E-38"},
    {1e38f, "1E+38"},
};

void ExpectTheNumberFormat() {
    for (auto c : numberCases) {
        EXPECT_EQ(GameplayExtensions::FormatNumber(c.value), c.text);
        // A text read back and written again is the same text.
        const std::string text = std::string("[") + c.text + ",0]";
        // Compares texts, not floats: 0.3333333 need not read back as exactly the float nearest
        // one third, but it must print the same again.
        EXPECT_EQ(GameplayExtensions::FormatNumber(GameplayExtensions::ToVector2(text).x), c.text);
    }
    EXPECT_EQ(GameplayExtensions::ToJSON(engine::Color(1, 0, 0, 0.5f)), "[1,0,0,0.5]");
    EXPECT_EQ(GameplayExtensions::ToColor("[1,0,0,0.5]"), engine::Color(1, 0, 0, 0.5f));
    EXPECT_EQ(GameplayExtensions::ToJSON(engine::Vec3(0, -410, 0)), "[0,-410,0]");
    EXPECT_EQ(GameplayExtensions::ToJSON(engine::Vec2(12.5f, -30)), "[12.5,-30]");
    // The fourth number is ignored; only too few are an error.
    EXPECT_EQ(GameplayExtensions::ToVector3("[1,2,3,4]"), engine::Vec3(1, 2, 3));
    EXPECT_EQ(GameplayExtensions::ToVector3(" [ 1.5E+02 , -2e-3,\n3 ] "), engine::Vec3(150, -0.002f, 3));
    EXPECT_EQ(GameplayExtensions::ToVector3(GameplayExtensions::ToJSON(engine::Vec3(0.123456789f, 0, 0))).x,
              0.1234568f);
}

TEST(GameplayExtensions, NumbersHaveSevenDigitsNoTrailingZerosAndAFullStop) { ExpectTheNumberFormat(); }

TEST(GameplayExtensions, ALocaleWithADecimalCommaChangesNothing) {
    CommaLocale comma;
    if (!comma.active) GTEST_SKIP() << "no locale with a decimal comma on this machine";
    char printed[16];
    // Proves that the comma is really in force; otherwise the checks below could pass without
    // testing anything.
    std::snprintf(printed, sizeof printed, "%g", 0.5);
    ASSERT_STREQ(printed, "0,5") << "the locale is in force for printf-style formatting";
    ExpectTheNumberFormat();
}

TEST(GameplayExtensions, TextsThatAreNotEnoughNumbersAreErrorsForTheCaller) {
    const struct { const char* text; int components; } cases[] = {
        {"", 4},          {"[]", 4},       {"[1,0,0]", 4},     {"1,0,0,1", 4},  {"{\"r\":1}", 4},
        {"[1,0,0,", 4},   {"[1,\"0\",0,1]", 4}, {"[1,0,null,1]", 4}, {"[1]", 2},  {"[1,2]", 3},
        {"[1,2,3,4", 3},  {"nonsense", 2},
    };
    for (auto c : cases) {
        // The count picks the reader: two numbers for ToVector2, three for ToVector3, four for
        // ToColor. So "[1,2]" is tried as a three-part vector and fails for want of one number.
        switch (c.components) {
            case 2: EXPECT_THROW(GameplayExtensions::ToVector2(c.text), std::invalid_argument) << c.text; break;
            case 3: EXPECT_THROW(GameplayExtensions::ToVector3(c.text), std::invalid_argument) << c.text; break;
            default: EXPECT_THROW(GameplayExtensions::ToColor(c.text), std::invalid_argument) << c.text; break;
        }
    }
    // Extra elements past the needed ones may be anything.
    EXPECT_EQ(GameplayExtensions::ToVector2("[1,2,\"x\",[3]]"), engine::Vec2(1, 2));
}

}  // namespace
