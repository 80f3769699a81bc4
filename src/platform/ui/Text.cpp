#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/scene/Element.h"

namespace engine {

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
    key.minSize = bestFit ? bestFitMinSize : 0;
    if (wrap || bestFit) {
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
        k.wrap != wrap || k.bestFit != bestFit || k.minSize != (bestFit ? bestFitMinSize : 0) ||
        k.pixelScale != PixelScale())
        return false;
    if (!wrap && !bestFit) return true;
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
        const int maxWidth = key.width;
        auto fits = [&](int s) {
            const Vec2 m = font->Measure(text, s, maxWidth, wrap);
            return m.x <= key.width && m.y <= key.height;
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
    rendered = font ? font->RenderText(text, pixelSize, pixelWidth, wrap, horizontalAlign) : nullptr;
    renderedSize = size;
    renderedKey = std::move(key);
    hasRendered = true;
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
