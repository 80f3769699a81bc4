#pragma once
#include <memory>
#include <string>

#include "platform/data/AudioClip.h"
#include "platform/data/Texture.h"

namespace engine {

// File decoders behind the resource loader; SDL_image and SDL's WAV reader do the work. Each
// returns nothing, with the reason in `error`, when the file does not decode.
TexturePtr DecodeTexture(const std::string& file, std::string& error);
std::shared_ptr<AudioClip> DecodeWav(const std::string& file, std::string& error);

}  // namespace engine
