// Value texts are read back from the drink memory; a bad one must raise, never misbehave, and
// any value read must write back to a text that reads as the same value.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "drink/GameplayExtensions.h"

using kivo::GlobalExtensions::GameplayExtensions;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto v = GameplayExtensions::ToVector3(text);
        const auto again = GameplayExtensions::ToVector3(GameplayExtensions::ToJSON(v));
        if (GameplayExtensions::ToJSON(again) != GameplayExtensions::ToJSON(v)) __builtin_trap();
    } catch (const std::invalid_argument&) {
    }
    try {
        (void)GameplayExtensions::ToColor(text);
        (void)GameplayExtensions::ToVector2(text);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
