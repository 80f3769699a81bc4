#pragma once
#include <memory>

#include "platform/scene/Element.h"

namespace kivo {

// The paint popup: colour circle, hue and luminosity sliders, the three tools and their rows of
// shapes. Opens with the brush tool highlighted and its first shape chosen.
std::unique_ptr<engine::Element> BuildPaintCupPopupPrefab();

}  // namespace kivo
