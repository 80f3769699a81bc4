#pragma once
#include "platform/ui/TexturedGraphic.h"

namespace engine {

// A texture shown over the element's rectangle: cups, lids, paint layers, stickers.
class TextureImage : public TexturedGraphic {
public:
    void Draw(DrawList& list) const override { DrawPicture(list, 1); }
};

}  // namespace engine
