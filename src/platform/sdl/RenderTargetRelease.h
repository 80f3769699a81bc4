#pragma once

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Destroys a texture that has been drawn into. SDL's OpenGL renderer keeps one framebuffer for
// every size of target it has drawn into, until the renderer goes, and the last texture drawn into
// stays attached to it: the driver then keeps that texture's memory though SDL has destroyed it
// (a huge window's frame, 128 MiB, for the rest of the run). It is detached first.
class RenderTargetRelease {
public:
    static void Destroy(SDL_Renderer* renderer, SDL_Texture* texture);
};

}  // namespace engine
