// Rasterises the game's SVG icon at one square size into a PNG, for the desktop icon theme.
//     kivo_rasterise_icon IN.svg OUT.png SIZE
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: kivo_rasterise_icon IN.svg OUT.png SIZE\n", stderr);
        return 2;
    }
    const int size = std::atoi(argv[3]);
    if (size < 16 || size > 1024) {
        std::fputs("kivo_rasterise_icon: SIZE must be 16 to 1024\n", stderr);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "kivo_rasterise_icon: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
    SDL_RWclose(in);
    if (!picture || IMG_SavePNG(picture, argv[2]) != 0) {
        std::fprintf(stderr, "kivo_rasterise_icon: %s\n", IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(picture);
    return 0;
}
