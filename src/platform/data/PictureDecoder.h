#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Decoders.h"

namespace engine {

// DecodePicture in steps, for a loader without threads that spreads a picture's work over frames:
// where the build has the rasteriser's own interface (the browser's, built from its sources), a
// drawing is parsed in one step and rasterised in steps of about stepSeconds of its shapes, the
// same pixels as all at once. Elsewhere, and for a PNG, the first step does it all. The bytes
// must outlive it.
class PictureDecoder {
public:
    PictureDecoder(std::string_view bytes, const PictureInfo& info, int width, int height);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Does the next part; whether more are left.
    bool Step();
    // Once Step has said nothing is left: the pixels as DecodePicture gives them (empty, with the
    // reason in `error`, when they do not decode).
    std::vector<uint8_t> Take(std::string& error);
    // Whether drawings come in steps here.
    static bool Steps();
    static constexpr double stepSeconds = 0.003;

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
