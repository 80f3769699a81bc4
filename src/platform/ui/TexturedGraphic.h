#pragma once
#include "platform/ui/Graphic.h"
#include "platform/math/Rect.h"
#include "platform/data/Texture.h"

namespace engine {

// What Image and TextureImage share: a picture (or, without a texture, a plain colour) stretched
// over the element's rectangle, tinted with the colour, with an optional Outline behind it.
class TexturedGraphic : public Graphic {
public:
    const TexturePtr& GetTexture() const { return texture; }
    void SetTexture(TexturePtr t) { texture = std::move(t); }
    // Fit the texture inside the rectangle keeping its shape, centred, instead of stretching it.
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool on) { preserveAspect = on; }
    // 0: the whole rectangle takes hits. Above 0: only where the texture's alpha is above it.
    float AlphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold; }
    void SetAlphaHitTestMinimumThreshold(float t) { alphaHitTestMinimumThreshold = t; }
    // Sizes the element to the texture's pixels; nothing without a texture.
    void SetNativeSize();

    bool HitTest(Vec2 worldPoint) const override;

protected:
    // The local rectangle the picture covers: the element's, or the fitted one with preserve aspect.
    Rect PictureRect() const;
    // Emits the left `fill` part (0..1) of the picture, its outline copies first.
    void DrawPicture(DrawList& list, float fill) const;

private:
    const Texture* Silhouette() const;

    TexturePtr texture;
    mutable TexturePtr silhouette;
    mutable std::weak_ptr<Texture> silhouetteOf;
    mutable uint64_t silhouetteVersion = 0;
    bool preserveAspect = false;
    float alphaHitTestMinimumThreshold = 0;
};

}  // namespace engine
