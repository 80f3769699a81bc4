#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/scene/Element.h"

namespace engine {

namespace {
// The byte offsets where the UTF-8 characters of a text begin; a stray continuation byte counts
// as a character of its own, so a cut never splits a sequence the font would read as one.
std::vector<size_t> CharacterStarts(const std::string& s) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < s.size();) {
        starts.push_back(i);
        const auto b = static_cast<unsigned char>(s[i]);
        size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 1;
        size_t k = 1;
        while (k < n && i + k < s.size() && (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80) ++k;
        i += k;
    }
    return starts;
}

// The longest start of the text (in whole characters) that fits with the ellipsis after it.
std::string CutWithEllipsis(const Font& font, const std::string& text, int pixelSize, int pixelWidth) {
    static const std::string mark = "\xE2\x80\xA6";
    const std::vector<size_t> starts = CharacterStarts(text);
    size_t lo = 0, hi = starts.size() - 1;  // characters kept; the whole text is known not to fit
    while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (font.Measure(text.substr(0, starts[mid]) + mark, pixelSize).x <= pixelWidth)
            lo = mid;
        else
            hi = mid - 1;
    }
    return text.substr(0, starts[lo]) + mark;
}
}  // namespace

Text::Text() { receivesTouches = false; }

void Text::SetFontPath(std::string path) { fontPath = std::move(path); }

void Text::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    horizontalAlign = horizontal;
    verticalAlign = vertical;
}

void Text::SetBestFit(bool on, int minSize) {
    bestFit = on;
    bestFitMinSize = minSize < 1 ? 1 : minSize;
}

float Text::PixelScale() const {
    const Canvas* canvas = Owner().GetComponentInParent<Canvas>();
    if (!canvas) return 1;
    // In steps, so that a canvas refit by a hair does not render the text again.
    const float stepped = std::round(canvas->ScaleFactor() * 16) / 16;
    return std::clamp(stepped, 0.25f, 4.0f);
}

Text::RenderKey Text::CurrentKey() const {
    RenderKey key;
    key.pixelScale = PixelScale();
    key.text = text;
    key.fontPath = fontPath;
    key.fontSize = fontSize;
    key.align = horizontalAlign;
    key.wrap = wrap;
    key.bestFit = bestFit;
    key.ellipsis = ellipsis;
    key.minSize = bestFit ? bestFitMinSize : 0;
    if (wrap || bestFit || ellipsis) {
        const Vec2 size = Owner().Size();
        key.width = static_cast<int>(std::floor(size.x + 0.5f));
        if (bestFit) key.height = static_cast<int>(std::floor(size.y + 0.5f));
    }
    return key;
}

bool Text::UpToDate() const {
    if (!hasRendered) return false;
    const RenderKey& k = renderedKey;
    if (k.text != text || k.fontPath != fontPath || k.fontSize != fontSize || k.align != horizontalAlign ||
        k.wrap != wrap || k.bestFit != bestFit || k.ellipsis != ellipsis || k.minSize != (bestFit ? bestFitMinSize : 0) ||
        k.pixelScale != PixelScale())
        return false;
    if (!wrap && !bestFit && !ellipsis) return true;
    const Vec2 size = Owner().Size();
    return k.width == static_cast<int>(std::floor(size.x + 0.5f)) &&
           (!bestFit || k.height == static_cast<int>(std::floor(size.y + 0.5f)));
}

void Text::Refresh() const {
    // Drawn every frame: the check compares in place instead of building a key.
    if (UpToDate()) return;
    RenderKey key = CurrentKey();
    if (!fontLoaded || loadedFontPath != fontPath) {
        font = Font::Load(fontPath);
        loadedFontPath = fontPath;
        fontLoaded = true;
    }
    int size = fontSize;
    if (font && bestFit && !text.empty()) {
        // Measured at the pixel size it is drawn at: small sizes are not quite proportional, and
        // what fits in local units may spill over on screen.
        const float px = key.pixelScale;
        const int maxWidth = key.width > 0 ? static_cast<int>(std::floor(key.width * px)) : key.width;
        auto fits = [&](int s) {
            const Vec2 m = font->Measure(text, std::max(1, static_cast<int>(std::lround(s * px))), maxWidth, wrap);
            return m.x <= key.width * px && m.y <= key.height * px;
        };
        if (!fits(size)) {
            // The largest size that fits, by bisection; the smallest allowed when none does.
            int lo = std::min(bestFitMinSize, fontSize), hi = fontSize - 1;
            int best = lo;
            while (lo <= hi) {
                const int mid = lo + (hi - lo) / 2;
                if (fits(mid)) {
                    best = mid;
                    lo = mid + 1;
                } else {
                    hi = mid - 1;
                }
            }
            size = best;
        }
    }
    const float scale = key.pixelScale;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(size * scale)));
    const int pixelWidth = key.width > 0 ? static_cast<int>(std::lround(key.width * scale)) : key.width;
    shownText = text;
    // Measured in local units, as best fit measures, so that the two agree on what fits.
    if (font && ellipsis && !wrap && key.width > 0 && text.find('\n') == std::string::npos &&
        font->Measure(text, size).x > key.width)
        shownText = CutWithEllipsis(*font, text, size, key.width);
    rendered = font ? font->RenderText(shownText, pixelSize, pixelWidth, wrap, horizontalAlign) : nullptr;
    renderedSize = size;
    renderedKey = std::move(key);
    hasRendered = true;
}

const std::string& Text::ShownText() const {
    Refresh();
    return shownText;
}

int Text::RenderedFontSize() const {
    Refresh();
    return renderedSize;
}

TexturePtr Text::RenderedTexture() const {
    Refresh();
    return rendered;
}

Vec2 Text::RenderedSize() const {
    Refresh();
    if (!rendered) return {};
    return Vec2{static_cast<float>(rendered->Width()), static_cast<float>(rendered->Height())} / renderedKey.pixelScale;
}

void Text::Draw(DrawList& list) const {
    Refresh();
    if (!rendered) return;
    const Rect r = Owner().LocalRect();
    const float w = static_cast<float>(rendered->Width()) / renderedKey.pixelScale;
    const float h = static_cast<float>(rendered->Height()) / renderedKey.pixelScale;
    float x = r.x;
    if (horizontalAlign == HorizontalAlign::Center) x = r.x + (r.width - w) / 2;
    if (horizontalAlign == HorizontalAlign::Right) x = r.XMax() - w;
    float y = r.YMax() - h;
    if (verticalAlign == VerticalAlign::Middle) y = r.y + (r.height - h) / 2;
    if (verticalAlign == VerticalAlign::Bottom) y = r.y;
    const Element& e = Owner();
    const Vec2 corners[4] = {e.TransformPoint({x, y}), e.TransformPoint({x + w, y}), e.TransformPoint({x + w, y + h}),
                             e.TransformPoint({x, y + h})};
    // v = 0 is the picture's top row.
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    list.AddQuad(rendered.get(), corners, uvs, color);
}

}  // namespace engine
