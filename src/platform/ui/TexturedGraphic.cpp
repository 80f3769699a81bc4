/*
 * Places, hit-tests and draws a picture as a textured quad. PictureRect works out the area
 * covered, and both drawing and the alpha test read it, so a touch is matched to the texel seen
 * there. Drawing puts four shifted silhouettes under the picture when the element has an active
 * Outline; the silhouette is cached in mutable members because drawing is const.
 */
#include "platform/ui/TexturedGraphic.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Element.h"
#include "platform/ui/Outline.h"

namespace engine {

void TexturedGraphic::SetNativeSize() {
    if (texture) Owner().SetSize({static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
}

Rect TexturedGraphic::PictureRect() const {
    const Rect r = Owner().LocalRect();
    if (!preserveAspect || !texture || texture->Width() <= 0 || texture->Height() <= 0 || r.width <= 0 ||
        r.height <= 0)
        return r;
    const float textureAspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
    Rect fitted = r;
    // A rectangle wider than the texture's shape limits by height, otherwise by width. A 200 by
    // 100 texture in a 100 by 100 rectangle has aspect 2 against 1, so it becomes 100 by 50, moved
    // up by 25.
    if (r.width / r.height > textureAspect) {
        fitted.width = r.height * textureAspect;
        fitted.x = r.x + (r.width - fitted.width) / 2;
    } else {
        fitted.height = r.width / textureAspect;
        fitted.y = r.y + (r.height - fitted.height) / 2;
    }
    return fitted;
}

bool TexturedGraphic::HitTest(Vec2 worldPoint) const {
    if (!Graphic::HitTest(worldPoint)) return false;
    const Vec2 local = Owner().InverseTransformPoint(worldPoint);
    // Without a threshold or a usable texture the whole rectangle takes the hit, including the
    // bars left by preserve aspect; the alpha test below rejects those bars.
    if (alphaHitTestMinimumThreshold <= 0 || !texture || texture->Width() <= 0 || texture->Height() <= 0) return true;
    const Rect picture = PictureRect();
    if (!picture.Contains(local)) return false;
    // Texture rows run bottom-up, as local y does.
    const float fx = (local.x - picture.x) / picture.width;
    const float fy = (local.y - picture.y) / picture.height;
    // A fraction of 1 would give the index Width, one past the last column, so the index is held
    // inside the texture.
    const int px = std::clamp(static_cast<int>(std::floor(fx * texture->Width())), 0, texture->Width() - 1);
    const int py = std::clamp(static_cast<int>(std::floor(fy * texture->Height())), 0, texture->Height() - 1);
    // Both alphas are compared after the same conversion, and an equal result is a miss.
    return Texture::ToByte(texture->GetPixel(px, py).a) > Texture::ToByte(alphaHitTestMinimumThreshold);
}

const Texture* TexturedGraphic::Silhouette() const {
    if (!texture) return nullptr;
    // The picture's shape in white, so the outline colour comes out flat whatever the picture's
    // own colours; made again only when the picture changes.
    if (silhouetteOf.lock() != texture || silhouetteVersion != texture->Version()) {
        std::vector<uint8_t> pixels = texture->Data();
        // Only the three colour bytes are overwritten in this copy; the fourth, alpha, keeps the
        // shape.
        for (size_t i = 0; i + 3 < pixels.size(); i += 4) pixels[i] = pixels[i + 1] = pixels[i + 2] = 255;
        silhouette = std::make_shared<Texture>(texture->Width(), texture->Height(), std::move(pixels));
        // Held weakly, so the cache does not keep a replaced picture alive.
        silhouetteOf = texture;
        silhouetteVersion = texture->Version();
    }
    return silhouette.get();
}

void TexturedGraphic::DrawPicture(DrawList& list, float fill) const {
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fill <= 0) return;
    const Rect r = PictureRect();
    // The quad and its u coordinate shrink together, which crops the picture instead of squeezing
    // it: fill 0.25 of a 200 wide rectangle draws 50 units with u up to 0.25.
    const float right = r.x + r.width * fill;
    // v = 0 is the picture's top row.
    const Vec2 uvs[4] = {{0, 1}, {fill, 1}, {fill, 0}, {0, 0}};
    const Affine& toWorld = Owner().LocalToWorld();
    auto emit = [&](const Texture* picture, Vec2 offset, Color tint) {
        const Vec2 corners[4] = {toWorld.Apply(Vec2{r.x, r.y} + offset), toWorld.Apply(Vec2{right, r.y} + offset),
                                 toWorld.Apply(Vec2{right, r.YMax()} + offset),
                                 toWorld.Apply(Vec2{r.x, r.YMax()} + offset)};
        list.AddQuad(picture, corners, uvs, tint);
    };

    const Outline* outline = Owner().GetComponent<Outline>();
    if (outline && outline->IsActiveAndEnabled()) {
        const Vec2 d = outline->Distance();
        // Multiplying the alphas lets the outline fade with the picture: 0.5 and 0.5 give 0.25.
        const Color tint = outline->GetColor().WithAlpha(outline->GetColor().a * color.a);
        const Texture* shape = Silhouette();
        for (Vec2 offset : {Vec2{d.x, d.y}, Vec2{d.x, -d.y}, Vec2{-d.x, d.y}, Vec2{-d.x, -d.y}})
            emit(shape, offset, tint);
    }
    emit(texture.get(), {0, 0}, color);
}

}  // namespace engine
