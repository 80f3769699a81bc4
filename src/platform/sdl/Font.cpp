/*
 * Turns UTF-8 text into white textures whose alpha holds the glyph coverage, using SDL_ttf. Fonts
 * are shared through a process-wide cache keyed by the requested path, and each opens its file
 * lazily, one face for each point size. Text goes to SDL_ttf whole unless it has non-ASCII
 * characters the font lacks and fallback fonts are available; then it is laid out here in runs,
 * each from the first font that has its characters. Measuring takes the same two ways, so sizes
 * agree with what is drawn. The cache, the fallback list and the faces have no lock of their own.
 */
#include "platform/ui/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string_view>
#include <system_error>
#include <vector>

#include "BuildSettings.h"
#include "platform/scene/Engine.h"

namespace engine {

namespace fs = std::filesystem;

// The open faces of one font. A pointer from Get is only borrowed: opening another size may close
// the face used longest ago, so look it up again for each piece of work.
struct Font::Faces {
    struct Face {
        TTF_Font* font = nullptr;
        uint64_t lastUse = 0;
    };
    std::map<int, Face> bySize;
    // Counts lookups and serves as the clock for lastUse: the larger the number, the more recent
    // the use.
    uint64_t uses = 0;
    // Sizes follow the window; the faces of sizes long unused are closed beyond this many.
    static constexpr size_t maxFaces = 24;
    // Never cleared once set, so a bad file is not tried again at every draw. Sizes already open
    // go on working.
    bool failed = false;
    // The face at a point size, opened on first use; nullptr once the file failed to open.
    TTF_Font* Get(const std::string& file, int pointSize);
};

namespace {

// TTF_Init counts its calls, so it is made only when the library is not running. A failed start is
// not remembered and is tried again at the next lookup that needs it.
bool EnsureTtf() {
    if (TTF_WasInit() > 0) return true;
    return TTF_Init() == 0;
}

// The error_code form does not throw; a path that cannot be examined counts as no file.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The path as given wins, then the resource root with each ending in turn: "fonts/a" under
// "assets" tries assets/fonts/a.ttf, assets/fonts/a.otf and assets/fonts/a. An empty result means
// none exists.
std::string FindFontFile(const std::string& path) {
    if (IsFile(path)) return path;
    const std::string root = Engine::Exists() ? Engine::Get().Res().Root() : std::string("assets");
    for (const char* ext : {".ttf", ".otf", ""}) {
        const std::string candidate = (fs::path(root) / (path + ext)).string();
        if (IsFile(candidate)) return candidate;
    }
    return {};
}

// Built on first use, so it is ready whenever the first font is loaded. A null entry records a
// path that failed.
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

// The next code point of UTF-8 from i (which moves past it); a stray byte reads as itself.
char32_t NextCharacter(const std::string& s, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    const int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
    // A sequence cut off by the end of the string is read one byte at a time, so i always advances
    // and nothing past the end is read.
    if (length == 1 || i + length > s.size()) return byte(i++);
    // The mask drops the length bits of the first byte, and each further byte adds six bits. For
    // C3 A9 the length is 2, so C3 & 1F = 3, and (3 << 6) | 29 gives E9, the letter é.
    char32_t c = b & (0x3F >> (length - 1));
    for (int k = 1; k < length; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
    i += length;
    return c;
}

// The files are in order of preference; the fonts are those of them that opened, in the same
// order.
struct FallbackFonts {
    bool chosen = false;  // set by SetFallbacks (else the build's)
    bool opened = false;
    std::vector<std::string> files;
    std::vector<FontPtr> fonts;
};

FallbackFonts& Fallbacks() {
    static FallbackFonts fallbacks;
    return fallbacks;
}

const std::vector<FontPtr>& FallbackList() {
    FallbackFonts& f = Fallbacks();
    if (f.opened) return f.fonts;
    // Marked before the work, so a list that yields no fonts is not searched for again at each
    // call.
    f.opened = true;
    if (!f.chosen) {
        f.files.clear();
        std::string_view all = kivo::settings::fallbackFonts;
        while (!all.empty()) {
            const size_t cut = all.find(';');
            // Empty entries are skipped: "a.ttf;;b.ttf" gives two files. Without a further ';' the
            // cut is npos, which takes all that is left and ends the loop.
            if (cut != 0) f.files.emplace_back(all.substr(0, cut));
            all = cut == std::string_view::npos ? std::string_view{} : all.substr(cut + 1);
        }
    }
    for (const std::string& file : f.files) {
        // Fallback paths are used as they stand, without the search and cache of Font::Load. A
        // missing or unreadable file is passed over.
        if (!IsFile(file)) continue;
        auto font = std::make_shared<Font>(file);
        if (font->IsValid()) f.fonts.push_back(std::move(font));
    }
    return f.fonts;
}

// A null face provides nothing, so callers may pass the result of a failed lookup.
bool Provides(TTF_Font* face, char32_t c) { return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(c)) != 0; }

// Alpha of one rendered run, top-down, with its size.
struct Coverage {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
};

// Any failure returns zero size and no alpha; the size is set only once the pixels can be read, so
// the two always agree.
Coverage CoverageOf(TTF_Font* face, const std::string& utf8) {
    Coverage out;
    const SDL_Color white{255, 255, 255, 255};
    SurfacePtr rendered(TTF_RenderUTF8_Blended(face, utf8.c_str(), white));
    if (!rendered) return out;
    SurfacePtr argb(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb || argb->w <= 0 || argb->h <= 0) return out;
    if (SDL_MUSTLOCK(argb.get()) && SDL_LockSurface(argb.get()) != 0) return out;
    out.width = argb->w;
    out.height = argb->h;
    out.alpha.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        // Rows are found by pitch, which may be larger than width * 4. In ARGB8888 the alpha is
        // the top byte of each 32-bit pixel.
        const auto* src = reinterpret_cast<const Uint32*>(static_cast<const uint8_t*>(argb->pixels) +
                                                          static_cast<size_t>(y) * argb->pitch);
        for (int x = 0; x < out.width; ++x) out.alpha[static_cast<size_t>(y) * out.width + x] = static_cast<uint8_t>(src[x] >> 24);
    }
    if (SDL_MUSTLOCK(argb.get())) SDL_UnlockSurface(argb.get());
    return out;
}

}  // namespace

// Nothing is opened until a fallback is next needed. An empty list means no fallbacks at all, not
// the build's own.
void Font::SetFallbacks(std::vector<std::string> files) {
    FallbackFonts& f = Fallbacks();
    f.chosen = true;
    f.opened = false;
    f.files = std::move(files);
    f.fonts.clear();
}

// Clears chosen and opened together, so the next use reads the build's list again.
void Font::ResetFallbacks() { Fallbacks() = FallbackFonts{}; }

// Which characters a font has does not depend on the size, so one 16-point face answers for all;
// IsValid, HasGlyph and NeedsFallbacks share it. Line breaks and spaces pass without asking a
// font.
bool Font::CanDraw(char32_t c) const {
    if (c == '\n' || c == ' ' || Provides(faces->Get(file, 16), c)) return true;
    for (const FontPtr& fallback : FallbackList())
        if (fallback.get() != this && Provides(fallback->faces->Get(fallback->file, 16), c)) return true;
    return false;
}

// Decides between SDL_ttf's own layout and RenderMixed. The first missing character settles it,
// and with no fallback open the answer is no, since mixing would gain nothing.
bool Font::NeedsFallbacks(const std::string& utf8) const {
    TTF_Font* face = faces->Get(file, 16);
    if (!face) return false;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCharacter(utf8, i);
        // ASCII characters never cause the switch, even if the font lacks them.
        if (c >= 0x80 && !Provides(face, c)) return !FallbackList().empty();
    }
    return false;
}

// Lays out in four steps: cut the text into lines, render each line's runs side by side on a
// common baseline, shift the lines for alignment, then merge all coverage into one texture.
TexturePtr Font::RenderMixed(const std::string& utf8, int pointSize, int maxWidth, bool wrap,
                             HorizontalAlign align) const {
    TTF_Font* primary = faces->Get(file, pointSize);
    if (!primary) return nullptr;
    const std::vector<FontPtr>& fallbacks = FallbackList();
    std::vector<TTF_Font*> chain{primary};
    // Faces that failed to open stay in the chain as null, so that indices keep matching; the
    // loops below skip them.
    for (const FontPtr& f : fallbacks) chain.push_back(f->faces->Get(f->file, pointSize));
    struct Run {
        size_t face;
        std::string text;
    };
    // A line cut into runs, each drawn by the first face of the chain that has its characters.
    auto runsOf = [&](const std::string& line) {
        std::vector<Run> runs;
        for (size_t i = 0; i < line.size();) {
            const size_t start = i;
            const char32_t c = NextCharacter(line, i);
            // A character that no face provides stays with the primary font, which draws its
            // missing-glyph mark.
            size_t face = 0;
            if (!Provides(primary, c))
                for (size_t k = 1; k < chain.size(); ++k)
                    if (Provides(chain[k], c)) {
                        face = k;
                        break;
                    }
            // Neighbours with the same face share a run, so "abжж" with ж from the first fallback
            // gives two runs, not four.
            if (runs.empty() || runs.back().face != face) runs.push_back({face, {}});
            runs.back().text.append(line, start, i - start);
        }
        return runs;
    };
    auto widthOf = [&](const std::string& line) {
        int total = 0;
        for (const Run& run : runsOf(line)) {
            int w = 0, h = 0;
            if (chain[run.face] && TTF_SizeUTF8(chain[run.face], run.text.c_str(), &w, &h) == 0) total += w;
        }
        return total;
    };
    // Lines at '\n', and with wrap before a word that would pass maxWidth.
    std::vector<std::string> lines;
    size_t from = 0;
    // The test is <= so that text ending in '\n' gets its empty last line: "a\n" gives "a" and "".
    while (from <= utf8.size()) {
        size_t end = utf8.find('\n', from);
        if (end == std::string::npos) end = utf8.size();
        const std::string paragraph = utf8.substr(from, end - from);
        if (!wrap || maxWidth <= 0) {
            lines.push_back(paragraph);
        } else {
            std::string current;
            size_t w = 0;
            while (w <= paragraph.size()) {
                size_t space = paragraph.find(' ', w);
                if (space == std::string::npos) space = paragraph.size();
                const std::string word = paragraph.substr(w, space - w);
                const std::string candidate = current.empty() ? word : current + " " + word;
                // A line's first word is taken whatever its width, so a word wider than maxWidth
                // overflows rather than being split. If "aa bb" fits and "aa bb cc" does not, the
                // lines are "aa bb" and "cc".
                if (!current.empty() && widthOf(candidate) > maxWidth) {
                    lines.push_back(current);
                    current = word;
                } else {
                    current = candidate;
                }
                w = space + 1;
            }
            lines.push_back(current);
        }
        from = end + 1;
    }
    struct Placed {
        Coverage coverage;
        int x, y;
    };
    std::vector<Placed> pieces;
    std::vector<std::pair<int, int>> lineSpans;  // first piece and width of each line
    std::vector<int> lineTops;
    int width = 0, height = 0;
    const int skip = TTF_FontLineSkip(primary);
    for (const std::string& line : lines) {
        const std::vector<Run> runs = runsOf(line);
        // Starting from the primary font gives an empty line its height too. SDL_ttf's descent is
        // negative below the baseline, hence the minus.
        int top = TTF_FontAscent(primary), bottom = -TTF_FontDescent(primary);
        for (const Run& run : runs)
            if (chain[run.face]) {
                top = std::max(top, TTF_FontAscent(chain[run.face]));
                bottom = std::max(bottom, -TTF_FontDescent(chain[run.face]));
            }
        const int first = static_cast<int>(pieces.size());
        int x = 0;
        for (const Run& run : runs) {
            if (!chain[run.face]) continue;
            Coverage c = CoverageOf(chain[run.face], run.text);
            // Puts every run on the same baseline: with ascents of 12 and 15, top is 15, so the
            // first run starts 3 rows lower than the second.
            const int y = height + top - TTF_FontAscent(chain[run.face]);
            const int w = c.width;
            pieces.push_back({std::move(c), x, y});
            x += w;
        }
        lineSpans.emplace_back(first, x);
        width = std::max(width, x);
        // A tall fallback may make a line higher than the primary font's spacing, but never lower.
        height += std::max(skip, top + bottom);
    }
    if (width <= 0 || height <= 0) return nullptr;
    // Each line aligned within the widest one.
    for (size_t l = 0; l < lineSpans.size(); ++l) {
        // A line's pieces end where the next line's begin; an empty line has none.
        const int lineEnd = l + 1 < lineSpans.size() ? lineSpans[l + 1].first : static_cast<int>(pieces.size());
        const int spare = width - lineSpans[l].second;
        // With a widest line of 100, a line of 60 moves by 20 when centred and by 40 when aligned
        // right.
        const int shift = align == HorizontalAlign::Center ? spare / 2 : align == HorizontalAlign::Right ? spare : 0;
        for (int p = lineSpans[l].first; p < lineEnd; ++p) pieces[p].x += shift;
    }
    // White throughout, then alpha cleared, so the merge below has to write only alpha.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 255);
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
    for (const Placed& piece : pieces)
        for (int y = 0; y < piece.coverage.height; ++y) {
            const int ty = piece.y + y;
            if (ty < 0 || ty >= height) continue;
            for (int x = 0; x < piece.coverage.width; ++x) {
                const int tx = piece.x + x;
                if (tx < 0 || tx >= width) continue;
                // Rows bottom-up, as every texture.
                uint8_t& a = rgba[(static_cast<size_t>(height - 1 - ty) * width + tx) * 4 + 3];
                // The larger value wins where pieces overlap, so the empty part of one does not
                // erase a glyph of another.
                a = std::max(a, piece.coverage.alpha[static_cast<size_t>(y) * piece.coverage.width + x]);
            }
        }
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

// Returns nullptr when the font cannot be found or opened.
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
    // Failures are stored as well, so a missing font is searched for and reported once, until
    // ClearCache. The key is the path as asked for, not the file found.
    cache[path] = font;
    return font;
}

// Drops only the cache's references; fonts still held elsewhere stay alive.
void Font::ClearCache() { Cache().clear(); }

// Opens nothing; the file is first touched by a lookup such as IsValid.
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
    // The new face is already open but not yet in the map, so it cannot be the one closed, and a
    // failed open costs no existing face.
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

// Asks this font alone, unlike CanDraw, which also looks through the fallbacks.
bool Font::HasGlyph(char32_t codePoint) const {
    TTF_Font* face = faces->Get(file, 16);
    return face && TTF_GlyphIsProvided32(face, static_cast<Uint32>(codePoint)) != 0;
}

int Font::LineHeight(int pointSize) const {
    TTF_Font* face = faces->Get(file, pointSize);
    return face ? TTF_FontLineSkip(face) : 0;
}

// Text with wrapping, line breaks or fallback characters is measured by rendering a texture and
// discarding it, which costs as much as drawing. Empty text and failures measure zero.
Vec2 Font::Measure(const std::string& utf8, int pointSize, int maxWidth, bool wrap) const {
    if (utf8.empty()) return {0, 0};
    TTF_Font* face = faces->Get(file, pointSize);
    if (!face) return {0, 0};
    if (!wrap && utf8.find('\n') == std::string::npos && !NeedsFallbacks(utf8)) {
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
    // Characters this font lacks come from the fallbacks, run by run.
    if (NeedsFallbacks(utf8)) return RenderMixed(utf8, pointSize, maxWidth, wrap, align);
    // The face is shared and keeps its last alignment, so it is set before every render.
    TTF_SetFontWrappedAlign(face, WrappedAlign(align));
    const SDL_Color white{255, 255, 255, 255};
    // A length of 0 makes SDL_ttf break lines only at '\n'.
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
