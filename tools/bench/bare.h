/* What the bare anchors (bare_window.c, bare_quad.c) share: the window and renderer kivo asks for,
 * and the sound device opened as kivo opens it. Each anchor is built from its one file. */
#ifndef KIVO_BENCH_BARE_H
#define KIVO_BENCH_BARE_H

#include <SDL.h>
#include <stdio.h>
#include <string.h>

/* Takes a leading --sound from the arguments; whether it was there. With it, the anchor opens the
 * default sound device once its frame is presented (OpenSound). */
static int TakeSoundOption(int* argc, char*** argv) {
    if (*argc < 2 || strcmp((*argv)[1], "--sound") != 0) return 0;
    ++*argv;
    --*argc;
    return 1;
}

/* SDL, and a window of that size with the renderer kivo asks for; NULL, said on standard error
 * under the program's name, when one cannot be had. */
static SDL_Renderer* OpenWindow(const char* program, int width, int height, SDL_Window** window) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fprintf(stderr, "%s: %s\n", program, SDL_GetError());
        return NULL;
    }
    *window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        *window ? SDL_CreateRenderer(*window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : NULL;
    if (!renderer) fprintf(stderr, "%s: %s\n", program, SDL_GetError());
    return renderer;
}

/* Says on standard error, at once, that the first frame is presented: the moment start.sh times,
 * as kivo says it with --verbose. */
static void SayPresented(const char* program) {
    fprintf(stderr, "%s: first frame presented\n", program);
    fflush(stderr);
}

/* Opens the default sound device and closes it again, as kivo opens it after its first frame: the
 * anchor of a start that opens sound. */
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

#endif
