#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Element.h"

namespace kivo {

// The gallery of kept drinks: "Gallery".
std::vector<std::unique_ptr<engine::Element>> BuildGalleryScene();

}  // namespace kivo
