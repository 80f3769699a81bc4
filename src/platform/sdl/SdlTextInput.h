#pragma once
#include <functional>

namespace engine {

// Switches SDL's text input (typed characters as text events, the system's input method) on or
// off, then calls `also` (a face's own keyboard); the desktop keyboard's hook.
std::function<void(bool on)> SdlTextInputHook(std::function<void(bool on)> also = {});

}  // namespace engine
