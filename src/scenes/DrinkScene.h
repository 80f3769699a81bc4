#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Element.h"

namespace kivo {

// The drink station: the drink on its table, the instruction to hold the straw, and the buttons
// Previous and Restart (top), Refill, Camera and Chilling (bottom).
std::vector<std::unique_ptr<engine::Element>> BuildDrinkScene();

}  // namespace kivo
