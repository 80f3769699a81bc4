#pragma once
#include <cmath>

namespace kivo {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4), whatever the floating-point
// rounding mode of the host.
inline int RoundHalfEven(float v) {
    const float lower = std::floor(v);
    const float diff = v - lower;
    int result = static_cast<int>(lower);
    if (diff > 0.5f || (diff == 0.5f && result % 2 != 0)) ++result;
    return result;
}

}  // namespace kivo
