#include "drink/GameplayExtensions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "platform/data/Json.h"

namespace kivo::GlobalExtensions {

namespace {

std::string Join(std::initializer_list<float> components) {
    std::string text = "[";
    for (float c : components) {
        if (text.size() > 1) text += ',';
        text += GameplayExtensions::FormatNumber(c);
    }
    return text + ']';
}

[[noreturn]] void Fail(std::string_view s, const char* why) {
    throw std::invalid_argument("value text \"" + std::string(s) + "\": " + why);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The first `count` numbers of a JSON array, each read straight from its text into a float (one
// rounding, no locale). The JSON reader checks the whole text first, so the scan below only
// meets valid JSON.
template <size_t count>
std::array<float, count> ReadNumbers(std::string_view s) {
    if (s.empty()) Fail(s, "empty");
    const std::optional<engine::Json> json = engine::JsonRead(std::string(s));
    if (!json || !json->is_array()) Fail(s, "not a JSON array");
    if (json->size() < count) Fail(s, "too few elements");
    for (size_t i = 0; i < count; ++i)
        if (!(*json)[i].is_number()) Fail(s, "an element is not a number");

    std::array<float, count> out{};
    const char* p = s.data();
    const char* end = s.data() + s.size();
    auto skipSpace = [&] {
        while (p < end && IsSpace(*p)) ++p;
    };
    skipSpace();
    ++p;  // '['
    for (size_t i = 0; i < count; ++i) {
        skipSpace();
        auto [next, ec] = std::from_chars(p, end, out[i]);
        // Out of range for a float: keep the direction, as a float conversion of the number would.
        if (ec == std::errc::result_out_of_range) {
            double d = 0;
            auto r = std::from_chars(p, end, d);
            next = r.ptr;
            out[i] = static_cast<float>(d);
        } else if (ec != std::errc()) {
            Fail(s, "an element is not a number");
        }
        p = next;
        skipSpace();
        ++p;  // ',' or ']'
    }
    return out;
}

}  // namespace

std::string GameplayExtensions::FormatNumber(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also for -0: it is no negative number
    // The general format with 7 significant digits is exactly the wanted one (trailing zeros
    // dropped, exponent form below 1e-04 and from 1e+07 on, at least two exponent digits) but
    // for the letter's case.
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, ec == std::errc() ? end : buffer);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::string GameplayExtensions::ToJSON(engine::Vec2 v) { return Join({v.x, v.y}); }
std::string GameplayExtensions::ToJSON(engine::Vec3 v) { return Join({v.x, v.y, v.z}); }
std::string GameplayExtensions::ToJSON(engine::Color c) { return Join({c.r, c.g, c.b, c.a}); }

engine::Vec2 GameplayExtensions::ToVector2(std::string_view s) {
    const auto n = ReadNumbers<2>(s);
    return {n[0], n[1]};
}

engine::Vec3 GameplayExtensions::ToVector3(std::string_view s) {
    const auto n = ReadNumbers<3>(s);
    return {n[0], n[1], n[2]};
}

engine::Color GameplayExtensions::ToColor(std::string_view s) {
    const auto n = ReadNumbers<4>(s);
    return {n[0], n[1], n[2], n[3]};
}

}  // namespace kivo::GlobalExtensions
