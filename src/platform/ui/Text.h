#pragma once
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAlign.h"

namespace engine {

// A text label. It is rendered at one texel per local unit and placed inside the element's
// rectangle by its alignment; the texture is made again only when something it depends on
// changes (text, font, size, alignment, and the rectangle when wrapping or best fit read it).
// Labels do not take touches unless told to.
class Text : public Graphic {
public:
    // The game's font, the one every label uses unless told otherwise.
    static constexpr const char* defaultFontPath = "Fonts/Kivo";

    Text();

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    // A font path as Font::Load takes it.
    const std::string& FontPath() const { return fontPath; }
    void SetFontPath(std::string path);
    int FontSize() const { return fontSize; }
    void SetFontSize(int size) { fontSize = size < 1 ? 1 : size; }
    HorizontalAlign GetHorizontalAlign() const { return horizontalAlign; }
    VerticalAlign GetVerticalAlign() const { return verticalAlign; }
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
    // Breaks lines at the rectangle's width (lines always break at '\n').
    bool Wrap() const { return wrap; }
    void SetWrap(bool on) { wrap = on; }
    // Shrinks the size, down to minSize at most, until the text fits the rectangle.
    bool BestFit() const { return bestFit; }
    int BestFitMinSize() const { return bestFitMinSize; }
    void SetBestFit(bool on, int minSize = 10);
    // A single line that is still too wide for the rectangle (after best fit) is cut at a whole
    // character and ends in an ellipsis on screen; GetText() keeps the whole text.
    bool Ellipsis() const { return ellipsis; }
    void SetEllipsis(bool on) { ellipsis = on; }
    // What is drawn: the text, or its cut with the ellipsis.
    const std::string& ShownText() const;

    // The size the text is rendered at: FontSize(), or less with best fit.
    int RenderedFontSize() const;
    // The current rendering, brought up to date first; nullptr for empty text or a missing font.
    TexturePtr RenderedTexture() const;
    // Size of the rendering in local units.
    Vec2 RenderedSize() const;

    void Draw(DrawList& list) const override;

private:
    struct RenderKey {
        std::string text;
        std::string fontPath;
        int fontSize = 0;
        HorizontalAlign align = HorizontalAlign::Left;
        bool wrap = false;
        bool bestFit = false;
        bool ellipsis = false;
        int minSize = 0;
        int width = -1;   // only when wrapping or fitting
        int height = -1;  // only when fitting
        float pixelScale = 1;
        bool operator==(const RenderKey&) const = default;
    };
    RenderKey CurrentKey() const;
    // Screen pixels per canvas unit, so that text is rendered sharp at the size it is seen.
    float PixelScale() const;
    bool UpToDate() const;
    void Refresh() const;

    std::string text;
    std::string fontPath = defaultFontPath;
    int fontSize = 32;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wrap = false;
    bool bestFit = false;
    int bestFitMinSize = 10;
    bool ellipsis = false;

    // Rendering cache; filled on demand, including from the const Draw.
    mutable FontPtr font;
    mutable std::string loadedFontPath;
    mutable bool fontLoaded = false;
    mutable bool hasRendered = false;
    mutable RenderKey renderedKey;
    mutable TexturePtr rendered;
    mutable int renderedSize = 0;
    mutable std::string shownText;
};

}  // namespace engine
