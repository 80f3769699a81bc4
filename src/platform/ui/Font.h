#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TextAlign.h"
#include "platform/data/Texture.h"
#include "platform/math/Vec2.h"

namespace engine {

// A TrueType font file, opened once per point size it is asked for. Text comes out as white
// pixels whose alpha is the glyph coverage, to be tinted when drawn. Sizes are in pixels
// (one point is one pixel).
class Font {
public:
    // "Fonts/Kivo" finds Fonts/Kivo.ttf (or .otf) under the resources root of the running engine
    // ("assets" when none runs); a path that names an existing file is taken as it is.
    // Fonts are cached by request; nullptr when nothing loads (also cached).
    static std::shared_ptr<Font> Load(const std::string& path);
    static void ClearCache();

    explicit Font(std::string file);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& File() const { return file; }
    // Whether the file opens as a font.
    bool IsValid() const;
    // Whether the font draws this character itself (rather than a missing-glyph box).
    bool HasGlyph(char32_t codePoint) const;
    // Whether the character shows as itself: the font has it, or one of the fallbacks does.
    bool CanDraw(char32_t character) const;
    // Font files for the characters fonts lack (emoji, other scripts), tried in order; by default
    // those of the build (none in the browser). Files that do not open are left out.
    static void SetFallbacks(std::vector<std::string> files);
    // Back to the build's fallbacks.
    static void ResetFallbacks();
    // Distance between the baselines of two lines.
    int LineHeight(int pointSize) const;
    // Size of what RenderText gives for the same arguments; (0, 0) for empty text.
    Vec2 Measure(const std::string& utf8, int pointSize, int maxWidth = 0, bool wrap = false) const;
    // Lines break at '\n' and, with wrap, before a word that would pass maxWidth. Shorter lines
    // are aligned within the widest one. Rows bottom-up, as every texture. nullptr for empty text
    // or when the font does not render.
    TexturePtr RenderText(const std::string& utf8, int pointSize, int maxWidth = 0, bool wrap = false,
                          HorizontalAlign align = HorizontalAlign::Left) const;

private:
    struct Faces;
    // Which face draws each character of a line: 0 this font, k the k-th fallback.
    bool NeedsFallbacks(const std::string& utf8) const;
    TexturePtr RenderMixed(const std::string& utf8, int pointSize, int maxWidth, bool wrap, HorizontalAlign align) const;
    std::string file;
    std::unique_ptr<Faces> faces;
};

using FontPtr = std::shared_ptr<Font>;

}  // namespace engine
