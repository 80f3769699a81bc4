#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Element.h"

namespace kivo {

// The cup and lid station: the drink on a shop counter, the cup and lid lists with their
// toggles, the paint and undo buttons, Previous, Next and the instruction card.
std::vector<std::unique_ptr<engine::Element>> BuildCupLidSelectScene();

}  // namespace kivo
