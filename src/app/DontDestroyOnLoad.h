#pragma once
#include "platform/scene/Component.h"

namespace kivo {

// Keeps its element, with all its children, alive across every later scene load. The element
// must stand at the top level of its scene.
class DontDestroyOnLoad : public engine::Component {
protected:
    void Awake() override;
};

}  // namespace kivo
