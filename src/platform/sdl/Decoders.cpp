#include "platform/data/Decoders.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <vector>

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The largest side a picture may declare. SDL_image believes a file's header and would try to
// allocate (or rasterise) whatever it claims, which a broken file can make enormous.
constexpr double maxTextureSide = 8192;

// The size a PNG header or an SVG root element declares; {0, 0} when it does not say.
std::pair<double, double> DeclaredSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    if (head.size() >= 24 && head.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        auto be32 = [&](size_t at) {
            return (static_cast<uint32_t>(static_cast<uint8_t>(head[at])) << 24) |
                   (static_cast<uint32_t>(static_cast<uint8_t>(head[at + 1])) << 16) |
                   (static_cast<uint32_t>(static_cast<uint8_t>(head[at + 2])) << 8) |
                   static_cast<uint32_t>(static_cast<uint8_t>(head[at + 3]));
        };
        return {be32(16), be32(20)};
    }
    const size_t svg = head.find("<svg");
    if (svg == std::string::npos) return {0, 0};
    const std::string tag = head.substr(svg, head.find('>', svg) - svg);
    auto attribute = [&](const char* name) {
        std::smatch m;
        const std::regex pattern(std::string("\\s") + name + "\\s*=\\s*[\"']\\s*([0-9.eE+]+)");
        return std::regex_search(tag, m, pattern) ? std::atof(m[1].str().c_str()) : 0.0;
    };
    return {attribute("width"), attribute("height")};
}

// Nullptr with the reason in `error` when the file does not decode.
}  // namespace

TexturePtr DecodeTexture(const std::string& file, std::string& error) {
    const auto [declaredWidth, declaredHeight] = DeclaredSize(file);
    if (declaredWidth > maxTextureSide || declaredHeight > maxTextureSide) {
        error = "declares " + std::to_string(static_cast<long long>(declaredWidth)) + " x " +
                std::to_string(static_cast<long long>(declaredHeight)) + " pixels, more than a texture may have";
        return nullptr;
    }
    SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        error = IMG_GetError();
        return nullptr;
    }
    // ABGR8888 is R, G, B, A in memory order on every byte order, which is the texture's layout.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba) {
        error = SDL_GetError();
        return nullptr;
    }
    const int w = rgba->w, h = rgba->h;
    if (w <= 0 || h <= 0) {
        error = "empty image";
        return nullptr;
    }
    if (SDL_MUSTLOCK(rgba.get()) && SDL_LockSurface(rgba.get()) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::vector<uint8_t> data(static_cast<size_t>(w) * h * 4);
    const size_t rowBytes = static_cast<size_t>(w) * 4;
    const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
    // SDL lists rows from the top; the texture from the bottom.
    for (int y = 0; y < h; ++y) {
        std::memcpy(&data[static_cast<size_t>(h - 1 - y) * rowBytes],
                    pixels + static_cast<size_t>(y) * rgba->pitch, rowBytes);
    }
    if (SDL_MUSTLOCK(rgba.get())) SDL_UnlockSurface(rgba.get());
    return std::make_shared<Texture>(w, h, std::move(data));
}

std::shared_ptr<AudioClip> DecodeWav(const std::string& file, std::string& error) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buffer, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, &SDL_FreeWAV);

    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                                         spec.channels, spec.freq);
    if (needed < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::vector<Uint8> bytes(static_cast<size_t>(length) * (needed ? cvt.len_mult : 1));
    if (length == 0) {
        error = "no samples";
        return nullptr;
    }
    std::memcpy(bytes.data(), buffer, length);
    size_t converted = length;
    if (needed) {
        cvt.buf = bytes.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        converted = static_cast<size_t>(cvt.len_cvt);
    }
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = spec.freq;
    clip->channels = spec.channels;
    clip->samples.resize(converted / sizeof(int16_t));
    std::memcpy(clip->samples.data(), bytes.data(), clip->samples.size() * sizeof(int16_t));
    return clip;
}

}  // namespace engine
