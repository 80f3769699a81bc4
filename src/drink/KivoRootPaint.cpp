#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "drink/KivoRoot.h"
#include "drink/PaintHistory.h"
#include "platform/input/Camera.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/ui/TextureImage.h"
#include "support/RoundHalfEven.h"

namespace kivo {

void KivoRoot::Paint(const engine::TexturePtr& brushTex, engine::Color c) {
    if (!brushTex || !cupImage || !lidImage || !paintCupImage || !paintLidImage) return;
    auto* input = engine::Engine::Get().FindService<engine::Input>();
    if (!input) return;
    const engine::TexturePtr cupTex = paintCupImage->GetTexture();
    const engine::TexturePtr lidTex = paintLidImage->GetTexture();
    const engine::Vec2 screen = input->PointerPosition();
    const engine::Vec3 world = engine::Camera::Main().ScreenToWorld(engine::Vec3{screen.x, screen.y, 0});
    // Both points before anything is written.
    const engine::Vec2 cupPoint = cupImage->Owner().InverseTransformPoint({world.x, world.y});
    const engine::Vec2 lidPoint = lidImage->Owner().InverseTransformPoint({world.x, world.y});
    if (cupTex && cupImage->Owner().LocalRect().Contains(cupPoint)) WriteDab(cupTex, *brushTex, cupPoint, c, paintHistory);
    if (lidTex && lidImage->Owner().LocalRect().Contains(lidPoint)) WriteDab(lidTex, *brushTex, lidPoint, c, paintHistory);
}

void KivoRoot::WriteDab(const engine::TexturePtr& target, const engine::Texture& brush, engine::Vec2 localPoint,
                        engine::Color c, PaintHistory* history) {
    const int bw = brush.Width(), bh = brush.Height();
    const int tw = target->Width(), th = target->Height();
    // The part's local origin is the texture's centre, one unit a pixel; the brush's centre lands
    // on the point.
    const int x0 = RoundHalfEven(localPoint.x) + tw / 2 - bw / 2;
    const int y0 = RoundHalfEven(localPoint.y) + th / 2 - bh / 2;
    // Near the rim the dab is cut to the texture, so strokes still reach the edge.
    const int cx0 = std::max(x0, 0), cy0 = std::max(y0, 0);
    const int cx1 = std::min(x0 + bw, tw), cy1 = std::min(y0 + bh, th);
    if (cx0 >= cx1 || cy0 >= cy1) return;
    const int cw = cx1 - cx0, ch = cy1 - cy0;
    if (history) history->BeforeWrite(target, cx0, cy0, cw, ch);

    uint8_t px[4] = {engine::Texture::ToByte(c.r), engine::Texture::ToByte(c.g), engine::Texture::ToByte(c.b),
                     engine::Texture::ToByte(c.a)};
    uint32_t colour;
    std::memcpy(&colour, px, 4);
    // Alpha "above 0.1" compared in bytes: a brush pixel stored as 0.1 does not paint.
    const uint8_t threshold = engine::Texture::ToByte(0.1f);
    const uint8_t* shape = brush.Data().data();
    // The block is changed in place: the texture keeps it as its dirty area, and the renderer
    // uploads only that before the next picture.
    uint8_t* block = target->EditBlock(cx0, cy0, cw, ch);
    const size_t stride = static_cast<size_t>(tw) * 4;
    // Whole pixels as words and without branches, so the compiler does several at once. On a
    // little-endian machine the alpha byte is a word's top byte; elsewhere it is the lowest.
    const int alphaShift = std::endian::native == std::endian::little ? 24 : 0;
    for (int y = cy0; y < cy1; ++y, block += stride) {
        const uint8_t* brushRow = shape + (static_cast<size_t>(y - y0) * bw + (cx0 - x0)) * 4;
        for (int i = 0; i < cw; ++i) {
            uint32_t b, d;
            std::memcpy(&b, brushRow + i * 4, 4);
            std::memcpy(&d, block + i * 4, 4);
            d = ((b >> alphaShift) & 0xFF) > threshold ? colour : d;
            std::memcpy(block + i * 4, &d, 4);
        }
    }
}

void KivoRoot::SavePaintTextures() {
    lastPaintCupTex = paintCupImage ? paintCupImage->GetTexture() : nullptr;
    lastPaintLidTex = paintLidImage ? paintLidImage->GetTexture() : nullptr;
}

void KivoRoot::ResetLastPaintTextures() {
    lastPaintCupTex.reset();
    lastPaintLidTex.reset();
}

}  // namespace kivo
