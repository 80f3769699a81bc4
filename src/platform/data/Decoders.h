#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/AudioClip.h"
#include "platform/data/Texture.h"

namespace engine {

// File decoders behind the resource loader; SDL_image and SDL's WAV reader do the work, but only
// after our own checks of the bytes, so that a broken or hostile file never reaches a decoder that
// would believe it. Each returns nothing, with the reason in `error`, when the file does not do.
// Every function here may run on any thread.

// The only picture formats the game ships. The file's name chooses, never its content.
enum class PictureFormat { Png, Svg };

struct PictureInfo {
    PictureFormat format = PictureFormat::Png;
    // The size the picture declares, in whole pixels: the size it is laid out at.
    int width = 0;
    int height = 0;
};

// The largest side a picture may declare, or be decoded at.
inline constexpr int maxPictureSide = 8192;

// Checks a picture's bytes before any decoder sees them: the format by the file name's ending,
// for a PNG the signature, a first IHDR chunk and every chunk's length against the bytes there
// are, for an SVG a root <svg> element whose size reads as its rasteriser reads it (length units,
// and the viewBox where a side is not given); then the one size limit.
std::optional<PictureInfo> InspectPicture(const std::string& fileName, std::string_view bytes, std::string& error);

// Pixels of checked bytes at width x height (each 1..maxPictureSide), RGBA rows bottom-up: an SVG
// is rasterised at that size, a PNG decoded at its own size and resampled when asked for another.
// Empty, with the reason in `error`, when the bytes do not decode.
std::vector<uint8_t> DecodePicture(std::string_view bytes, const PictureInfo& info, int width, int height,
                                   std::string& error);

// RGBA rows bottom-up as PNG file bytes (the disk cache's format); empty when encoding fails.
std::string EncodePng(const uint8_t* rgba, int width, int height);

// A whole file at its declared size.
TexturePtr DecodeTexture(const std::string& file, std::string& error);

// A WAV file whose chunks fit in the file, holding at least one whole sample frame, converted to
// signed 16-bit samples with its channels and rate.
std::shared_ptr<AudioClip> DecodeWav(const std::string& file, std::string& error);

}  // namespace engine
