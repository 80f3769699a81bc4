#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace kivo {

// Registers the game's scenes and object templates with the engine.
void SetupGame(engine::Engine& engine);
// The names of the scenes SetupGame registers, in the order of the road.
std::vector<std::string> SceneNames();

}  // namespace kivo
