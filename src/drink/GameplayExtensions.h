#pragma once
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace kivo::GlobalExtensions {

// Vectors and colours as short JSON texts, "[x,y]", "[x,y,z]", "[r,g,b,a]", so that the drink
// memory can keep them as strings inside its JSON lists. Each number is written with 7
// significant digits and no trailing zeros ("0", "-450", "0.3333333"), switching to the form
// "1E-05" / "1.234568E+08" below 1E-04 and from 1E+07 on, always with a full stop: the
// conversions are the standard library's locale-free ones, so a host program's locale never
// changes a stored drink. A text read back holds the value rounded to those 7 digits.
class GameplayExtensions {
public:
    static std::string ToJSON(engine::Vec2 v);
    static std::string ToJSON(engine::Vec3 v);
    static std::string ToJSON(engine::Color c);

    // Throw std::invalid_argument when the text is empty, is not a JSON array, or does not
    // begin with as many numbers as the value has components. Further elements are ignored.
    static engine::Vec2 ToVector2(std::string_view s);
    static engine::Vec3 ToVector3(std::string_view s);
    static engine::Color ToColor(std::string_view s);

    // One component in the number format above.
    static std::string FormatNumber(float value);
};

}  // namespace kivo::GlobalExtensions
