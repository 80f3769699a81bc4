#include "platform/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

#include "platform/scene/Engine.h"

namespace engine {

namespace fs = std::filesystem;

struct Font::Faces {
    struct Face {
        TTF_Font* font = nullptr;
        uint64_t lastUse = 0;
    };
    std::map<int, Face> bySize;
    uint64_t uses = 0;
    // Sizes follow the window; the faces of sizes long unused are closed beyond this many.
    static constexpr size_t maxFaces = 24;
    bool failed = false;
    // The face at a point size, opened on first use; nullptr once the file failed to open.
    TTF_Font* Get(const std::string& file, int pointSize);
};

namespace {

bool EnsureTtf() {
    if (TTF_WasInit() > 0) return true;
    return TTF_Init() == 0;
}

bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::string FindFontFile(const std::string& path) {
    if (IsFile(path)) return path;
    const std::string root = Engine::Exists() ? Engine::Get().Res().Root() : std::string("assets");
    for (const char* ext : {".ttf", ".otf", ""}) {
        const std::string candidate = (fs::path(root) / (path + ext)).string();
        if (IsFile(candidate)) return candidate;
    }
    return {};
}

std::map<std::string, FontPtr>& Cache() {
    static std::map<std::string, FontPtr> cache;
    return cache;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

int WrappedAlign(HorizontalAlign align) {
    switch (align) {
        case HorizontalAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case HorizontalAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

}  // namespace

FontPtr Font::Load(const std::string& path) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    FontPtr font;
    const std::string file = FindFontFile(path);
    if (!file.empty()) {
        font = std::make_shared<Font>(file);
        if (!font->IsValid()) font.reset();
    }
    if (!font && Engine::Exists() && Engine::Get().Config().verbose)
        std::fprintf(stderr, "kivo: font \"%s\" not loaded\n", path.c_str());
    cache[path] = font;
    return font;
}

void Font::ClearCache() { Cache().clear(); }

Font::Font(std::string file_) : file(std::move(file_)), faces(std::make_unique<Faces>()) {}

Font::~Font() {
    // Someone may have shut SDL_ttf down first; its faces are gone with it then.
    if (TTF_WasInit() <= 0) return;
    for (auto& [size, face] : faces->bySize) TTF_CloseFont(face.font);
}

TTF_Font* Font::Faces::Get(const std::string& file, int pointSize) {
    pointSize = std::max(pointSize, 1);
    if (auto it = bySize.find(pointSize); it != bySize.end()) {
        it->second.lastUse = ++uses;
        return it->second.font;
    }
    if (failed || !EnsureTtf()) return nullptr;
    TTF_Font* face = TTF_OpenFont(file.c_str(), pointSize);
    if (!face) {
        failed = true;
        return nullptr;
    }
    if (bySize.size() >= maxFaces) {
        auto oldest = std::min_element(bySize.begin(), bySize.end(),
                                       [](const auto& a, const auto& b) { return a.second.lastUse < b.second.lastUse; });
        TTF_CloseFont(oldest->second.font);
        bySize.erase(oldest);
    }
    bySize[pointSize] = {face, ++uses};
    return face;
}

bool Font::IsValid() const { return faces->Get(file, 16) != nullptr; }

bool Font::HasGlyph(char32_t codePoint) const {
    TTF_Font* face = faces->Get(file, 16);
    return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(codePoint)) != 0;
}

int Font::LineHeight(int pointSize) const {
    TTF_Font* face = faces->Get(file, pointSize);
    return face ? TTF_FontLineSkip(face) : 0;
}

Vec2 Font::Measure(const std::string& utf8, int pointSize, int maxWidth, bool wrap) const {
    if (utf8.empty()) return {0, 0};
    TTF_Font* face = faces->Get(file, pointSize);
    if (!face) return {0, 0};
    if (!wrap && utf8.find('\n') == std::string::npos) {
        int w = 0, h = 0;
        if (TTF_SizeUTF8(face, utf8.c_str(), &w, &h) != 0) return {0, 0};
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    // The wrapping rules live in the renderer; asking it keeps the two in agreement.
    TexturePtr t = RenderText(utf8, pointSize, maxWidth, wrap);
    return t ? Vec2{static_cast<float>(t->Width()), static_cast<float>(t->Height())} : Vec2{0, 0};
}

TexturePtr Font::RenderText(const std::string& utf8, int pointSize, int maxWidth, bool wrap,
                            HorizontalAlign align) const {
    if (utf8.empty()) return nullptr;
    TTF_Font* face = faces->Get(file, pointSize);
    if (!face) return nullptr;
    TTF_SetFontWrappedAlign(face, WrappedAlign(align));
    const SDL_Color white{255, 255, 255, 255};
    const Uint32 wrapLength = wrap && maxWidth > 0 ? static_cast<Uint32>(maxWidth) : 0;
    SurfacePtr rendered(TTF_RenderUTF8_Blended_Wrapped(face, utf8.c_str(), white, wrapLength));
    if (!rendered) return nullptr;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || argb->w <= 0 || argb->h <= 0) return nullptr;
    if (SDL_MUSTLOCK(argb.get()) && SDL_LockSurface(argb.get()) != 0) return nullptr;
    const int w = argb->w, h = argb->h;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Surfaces list rows from the top, textures from the bottom.
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(argb->pixels) +
                                                          static_cast<size_t>(y) * argb->pitch);
        uint8_t* dst = &rgba[static_cast<size_t>(h - 1 - y) * w * 4];
        for (int x = 0; x < w; ++x) {
            dst[x * 4 + 0] = 255;
            dst[x * 4 + 1] = 255;
            dst[x * 4 + 2] = 255;
            dst[x * 4 + 3] = static_cast<uint8_t>(src[x] >> 24);
        }
    }
    if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
    return std::make_shared<Texture>(w, h, std::move(rgba));
}

}  // namespace engine
