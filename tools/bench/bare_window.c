/* The start-up anchor: the least a game window costs. Opens a window of the given size with the
 * renderer kivo asks for, clears it, presents one frame, says so on standard error and exits. */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "bare.h"

static const char usage[] = "usage: bare_window [--sound] [WIDTH [HEIGHT]]   (pixels, default 729 972)\n";

/* Returns 0 for anything refused, which no valid size can be. The whole text must be a number:
   "729" gives 729, while "12x", an empty text and 20000 give 0. */
static int Size(const char* text) {
    char* end = NULL;
    const long value = strtol(text, &end, 10);
    return *text && *end == '\0' && value >= 1 && value <= 16384 ? (int)value : 0;
}

int main(int argc, char** argv) {
    const int sound = TakeSoundOption(&argc, &argv);
    if (argc > 1 && (strcmp(argv[1], "--help") == 0 || strcmp(argv[1], "-h") == 0)) {
        fputs(usage, stdout);
        return 0;
    }
    int width = argc > 1 ? Size(argv[1]) : 729;
    int height = argc > 2 ? Size(argv[2]) : 972;
    if (width <= 0 || height <= 0 || argc > 3) {
        fprintf(stderr, "bare_window: WIDTH and HEIGHT want whole numbers from 1 to 16384\n%s", usage);
        return 2;
    }
    SDL_Window* window = NULL;
    SDL_Renderer* renderer = OpenWindow("bare_window", width, height, &window);
    if (!renderer) return 1;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SayPresented("bare_window");
    if (sound) OpenSound();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
