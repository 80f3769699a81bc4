/*
 * Sets the keep-alive flag on the owning element during Awake.
 */
#include "app/DontDestroyOnLoad.h"

#include "platform/scene/Element.h"

namespace kivo {

void DontDestroyOnLoad::Awake() { Owner().SetKeepAlive(true); }

}  // namespace kivo
