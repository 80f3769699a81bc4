/* The fair start-up anchor: a bare window that pays what a game's first frame pays at the least.
 * Opens a window of the given size with the renderer kivo asks for, decodes a PNG, uploads it
 * and draws it as one textured quad over the whole window through SDL_RenderGeometry (the
 * shader kivo draws with), presents one frame and exits.
 *
 *   bare_quad [--sound] PICTURE.png [WIDTH HEIGHT]     draw it
 *   bare_quad --make OUT.png SOURCE.png W H  write SOURCE scaled to W x H (to make the picture)
 *   bare_quad --idle SECONDS PICTURE.png W H draw it every display refresh for that long */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "bare.h"

static int Make(const char* out, const char* source, int width, int height) {
    SDL_Surface* loaded = IMG_Load(source);
    SDL_Surface* from = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : NULL;
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!from || !to || SDL_SoftStretchLinear(from, NULL, to, NULL) != 0 || IMG_SavePNG(to, out) != 0) {
        fprintf(stderr, "bare_quad: %s\n", SDL_GetError());
        return 1;
    }
    SDL_FreeSurface(to);
    SDL_FreeSurface(from);
    SDL_FreeSurface(loaded);
    return 0;
}

static void DrawQuad(SDL_Renderer* renderer, SDL_Texture* texture, int width, int height) {
    const float w = (float)width, h = (float)height;
    const SDL_Color white = {255, 255, 255, 255};
    const SDL_Vertex v[4] = {{{0, 0}, white, {0, 0}}, {{w, 0}, white, {1, 0}}, {{w, h}, white, {1, 1}}, {{0, h}, white, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, texture, v, 4, indices, 6);
    SDL_RenderPresent(renderer);
}

int main(int argc, char** argv) {
    int sound = TakeSoundOption(&argc, &argv);
    if (argc == 6 && strcmp(argv[1], "--make") == 0) return Make(argv[2], argv[3], atoi(argv[4]), atoi(argv[5]));
    double idleSeconds = 0;
    if (argc > 2 && strcmp(argv[1], "--idle") == 0) {
        idleSeconds = atof(argv[2]);
        argv += 2;
        argc -= 2;
    }
    if (argc < 2) {
        fprintf(stderr, "usage: bare_quad [--sound] [--idle SECONDS] PICTURE.png [WIDTH HEIGHT]\n");
        return 2;
    }
    int width = argc > 3 ? atoi(argv[2]) : 729;
    int height = argc > 3 ? atoi(argv[3]) : 972;
    if (width <= 0 || height <= 0) return 2;
    SDL_Window* window = NULL;
    SDL_Renderer* renderer = OpenWindow("bare_quad", width, height, &window);
    if (!renderer) return 1;
    SDL_Surface* loaded = IMG_Load(argv[1]);
    SDL_Surface* picture = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : NULL;
    SDL_Texture* texture =
        picture ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, picture->w, picture->h) : NULL;
    if (!texture) {
        fprintf(stderr, "bare_quad: %s\n", SDL_GetError());
        return 1;
    }
    SDL_UpdateTexture(texture, NULL, picture->pixels, picture->pitch);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_FreeSurface(picture);
    SDL_FreeSurface(loaded);
    SDL_GetRendererOutputSize(renderer, &width, &height);

    SDL_Event e;
    int presented = 0;
    const Uint64 end = SDL_GetTicks64() + (Uint64)(idleSeconds * 1000);
    do {
        const Uint64 frameStart = SDL_GetTicks64();
        while (SDL_PollEvent(&e)) {
        }
        DrawQuad(renderer, texture, width, height);
        if (!presented) {
            SayPresented("bare_quad");
            presented = 1;
        }
        /* Without vsync (a virtual display), a frame of 60 Hz, as kivo's loop keeps. */
        const Uint64 spent = SDL_GetTicks64() - frameStart;
        if (idleSeconds > 0 && spent < 16) SDL_Delay((Uint32)(16 - spent));
        if (sound) {
            OpenSound();
            sound = 0;
        }
    } while (SDL_GetTicks64() < end);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
