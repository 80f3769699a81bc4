#pragma once
#include <memory>
#include <vector>

#include "platform/scene/Element.h"

namespace kivo {

std::vector<std::unique_ptr<engine::Element>> BuildCleaningMinigameScene();
// One splash: a picture that falls (its colour, picture and motion are set by the controller).
std::unique_ptr<engine::Element> BuildDirtPrefab();

}  // namespace kivo
