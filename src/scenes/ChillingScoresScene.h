#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Element.h"

namespace kivo {

// The chilling game's trophy board: ten rows of place, name and score under a trophy.
std::vector<std::unique_ptr<engine::Element>> BuildChillingScoresScene();

}  // namespace kivo
