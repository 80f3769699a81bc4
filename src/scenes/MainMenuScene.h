/*
 * Declares the builder that hands the caller ownership of the menu's root elements.
 */
#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Element.h"

namespace kivo {

std::vector<std::unique_ptr<engine::Element>> BuildMainMenuScene();

}  // namespace kivo
