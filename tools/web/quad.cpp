// The benchmark's fair idle anchor: an SDL2 page built as the game is that draws one picture the
// size of its canvas as one textured quad over all of it, every frame, through SDL_RenderGeometry
// (the shader the game draws with), as a game that redraws its whole screen would.
#include <SDL.h>
#include <emscripten.h>

#include <cstdint>
#include <vector>

namespace {
SDL_Renderer* renderer = nullptr;
SDL_Texture* picture = nullptr;
int width = 0, height = 0, frames = 0;

void Frame() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex v[4] = {{{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}}, {{w, h}, white, {1, 1}}, {{0, h}, white, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, picture, v, 4, indices, 6);
    SDL_RenderPresent(renderer);
    EM_ASM({ if (Module.kivoFrameDrawn) Module.kivoFrameDrawn($0); }, ++frames);
}
}  // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("quad", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 390, 844,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_GetRendererOutputSize(renderer, &width, &height);
    // A picture of the canvas's size, opaque, with soft bands of colour as a scene has.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = static_cast<uint8_t>(120 + (x * 100) / width);
            p[1] = static_cast<uint8_t>(200 - (y * 80) / height);
            p[2] = static_cast<uint8_t>(240 - ((x + y) % 64));
            p[3] = 255;
        }
    picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(picture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    emscripten_set_main_loop(Frame, 0, 1);
}
