#pragma once
#include <memory>

#include "platform/scene/Element.h"

namespace kivo {

// The application object: GlobalObject with the audio manager, kept alive for the whole run.
std::unique_ptr<engine::Element> BuildGlobalObjectPrefab();

}  // namespace kivo
