/*
 * Declares the popup builders; each returns a complete element tree that the caller then owns.
 */
#pragma once
#include <memory>

#include "platform/scene/Element.h"

namespace kivo {

std::unique_ptr<engine::Element> BuildInfoPopupPrefab();
std::unique_ptr<engine::Element> BuildMoreGamesPopupPrefab();
std::unique_ptr<engine::Element> BuildParentalGatePopupPrefab();
std::unique_ptr<engine::Element> BuildMessageDialogPrefab();

}  // namespace kivo
