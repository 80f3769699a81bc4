#pragma once

namespace engine {
class Engine;
}

namespace kivo {

// Registers the game's scenes and object templates with the engine.
void SetupGame(engine::Engine& engine);

}  // namespace kivo
