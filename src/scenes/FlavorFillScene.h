#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Element.h"

namespace kivo {

inline constexpr const char* myFlavorPopupPrefabPath = "Prefabs/MyFlavorPopup";

// The "FlavorFill" scene: the slush machine, the drink under its spout, the flavour list.
std::vector<std::unique_ptr<engine::Element>> BuildFlavorFillScene();
// The custom flavour popup.
std::unique_ptr<engine::Element> BuildMyFlavorPopupPrefab();

}  // namespace kivo
