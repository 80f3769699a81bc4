#pragma once
#include <functional>

namespace engine {

// Switches SDL's text input (typed characters as text events, the system's input method) on or
// off; the desktop keyboard's hook.
std::function<void(bool on)> SdlTextInputHook();

}  // namespace engine
