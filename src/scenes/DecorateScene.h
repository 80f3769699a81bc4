#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Element.h"

namespace kivo {

// The decorate station: the drink in the middle; Previous, the straw, logo and sticker toggles
// and Next along the top with their lists dropping below them; Undo and Delete at the bottom.
std::vector<std::unique_ptr<engine::Element>> BuildDecorateScene();

}  // namespace kivo
