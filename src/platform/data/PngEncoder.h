#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// EncodePng in steps of about stepBytes of pixels, for a loader without threads that spreads a
// picture's work over frames. The pixels (RGBA rows bottom-up) must outlive it.
class PngEncoder {
public:
    PngEncoder(const uint8_t* rgba, int width, int height);
    ~PngEncoder();
    PngEncoder(const PngEncoder&) = delete;
    PngEncoder& operator=(const PngEncoder&) = delete;

    // Does the next part; whether more are left.
    bool Step();
    // Once Step has said nothing is left: the file's bytes (empty when encoding failed).
    std::string Take();
    static constexpr int stepBytes = 1 << 19;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
