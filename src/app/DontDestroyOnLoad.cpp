#include "app/DontDestroyOnLoad.h"

#include "platform/Element.h"

namespace kivo {

void DontDestroyOnLoad::Awake() { Owner().SetKeepAlive(true); }

}  // namespace kivo
