/* The start-up anchor: the least a game window costs. Opens a window of the given size with the
 * renderer kivo asks for, clears it, presents one frame and exits. */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* With --sound (first), the default sound device is opened once the frame is presented and
 * closed again, as kivo opens it after its first frame: the anchor of a start that opens sound. */
static void OpenSound(void) {
    SDL_AudioSpec want, got;
    SDL_zero(want);
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(NULL, 0, &want, &got, 0);
    if (device) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

static const char usage[] = "usage: bare_window [--sound] [WIDTH [HEIGHT]]   (pixels, default 729 972)\n";

static int Size(const char* text) {
    char* end = NULL;
    const long value = strtol(text, &end, 10);
    return *text && *end == '\0' && value >= 1 && value <= 16384 ? (int)value : 0;
}

int main(int argc, char** argv) {
    int sound = 0;
    if (argc > 1 && strcmp(argv[1], "--sound") == 0) {
        sound = 1;
        ++argv;
        --argc;
    }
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
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : NULL;
    if (!renderer) {
        fprintf(stderr, "bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (sound) OpenSound();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
