#pragma once
#include <memory>

#include "platform/scene/Element.h"

namespace kivo {

// The drink: straw behind the cup, the slush filling masked to the inside of the cup, the paint
// layer over the cup, logo and stickers, then the lid with its paint layer on top.
std::unique_ptr<engine::Element> BuildKivoRootPrefab();
// One slush layer of the filling.
std::unique_ptr<engine::Element> BuildSnowLayerPrefab();

}  // namespace kivo
