#pragma once
// TEMPORARY stand-in until the real value texts land on main; never landed.
#include <string>
#include "platform/math/Color.h"
namespace kivo::GlobalExtensions {
std::string ToJSON(engine::Color c);
engine::Color ToColor(const std::string& s);
}
