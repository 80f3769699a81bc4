#pragma once
#include "platform/math/Color.h"

// The game's colours; assets/STYLE.md explains them.
namespace kivo::palette {
inline constexpr engine::Color outline = engine::Color::Hex(0x3B2A5C);
}  // namespace kivo::palette
