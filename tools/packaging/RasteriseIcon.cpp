// Rasterises the game's SVG icon at one square size into a PNG, for the desktop icon theme.
//     kivo_rasterise_icon IN.svg OUT.png SIZE
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Checks the arguments before opening any file, then decodes the stream into a surface and saves
// that, returning 2 for bad usage and 1 when reading, decoding or writing fails.
int main(int argc, char** argv) {
    const char* usage = "usage: kivo_rasterise_icon IN.svg OUT.png SIZE   (SIZE in pixels, 16 to 1024)\n";
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc != 4) {
        std::fputs(usage, stderr);
        return 2;
    }
    char* end = nullptr;
    const long size = std::strtol(argv[3], &end, 10);
    // strtol leaves end at the first character it cannot use, so "64px" stops at the p and is
    // refused, while 16 and 1024 themselves pass.
    if (!*argv[3] || *end != '\0' || size < 16 || size > 1024) {
        std::fprintf(stderr, "kivo_rasterise_icon: SIZE wants a whole number from 16 to 1024, not '%s'\n", argv[3]);
        return 2;
    }
    SDL_RWops* in = SDL_RWFromFile(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "kivo_rasterise_icon: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Surface* picture = IMG_LoadSizedSVG_RW(in, size, size);
    // The SVG loader leaves the stream open, so it is closed here whether or not decoding worked.
    SDL_RWclose(in);
    // A null picture ends the test early, so only a decoded surface reaches IMG_SavePNG.
    if (!picture || IMG_SavePNG(picture, argv[2]) != 0) {
        std::fprintf(stderr, "kivo_rasterise_icon: %s\n", IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(picture);
    return 0;
}
