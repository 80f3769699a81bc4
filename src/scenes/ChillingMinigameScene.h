#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Element.h"

namespace kivo {

// The chilling game: the clock and the cup counter on top, the freeze bar under them, the drink
// in the middle with the brain-freeze picture over it, the instruction card and the start button.
std::vector<std::unique_ptr<engine::Element>> BuildChillingMinigameScene();

}  // namespace kivo
