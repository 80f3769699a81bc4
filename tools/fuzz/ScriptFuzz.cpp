// Screenshot scripts come from the command line's file.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/desktop/ScreenshotScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)engine::ScreenshotScript::Parse(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
