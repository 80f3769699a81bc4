// Checks that the browser build's drawings rasterised in steps (PictureDecoder) are the very
// pixels SDL_image gives in one pass: every shipped SVG at the phone's pixel ratio of 3, where
// the two are asked for the same size. Built and run by tools/web/svg-steps.sh.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/data/Decoders.h"
#include "platform/data/PictureDecoder.h"

// Collects the SVG files under the folder in argv[1], renders each through SDL_image and through
// DecodePicture at one size, and compares the pixels row by row. Drawings that can't be inspected,
// exceed the side limit or don't come out of SDL_image at exactly that size are passed over
// uncounted.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 2 || !engine::PictureDecoder::Steps()) {
        std::fprintf(stderr, "svg-steps: needs the assets folder, and a build whose drawings come in steps\n");
        return 2;
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(argv[1]))
        if (e.path().extension() == ".svg") files.push_back(e.path());
    // Directory iteration has no specified order, so sorting keeps reports comparable between
    // runs.
    std::sort(files.begin(), files.end());
    int compared = 0, differ = 0;
    for (const fs::path& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::stringstream read;
        read << in.rdbuf();
        const std::string bytes = read.str();
        std::string error;
        const std::optional<engine::PictureInfo> info = engine::InspectPicture(f.string(), bytes, error);
        if (!info) continue;
        const int w = std::max(1, static_cast<int>(std::lround(info->width * 3.0)));
        const int h = std::max(1, static_cast<int>(std::lround(info->height * 3.0)));
        if (w > engine::maxPictureSide || h > engine::maxPictureSide) continue;
        // The larger ratio makes the scaled drawing cover both sides. A 10 by 20 drawing gives 30
        // by 60 and scale 3; the 1e-6 keeps a product such as 30.0000000001 from being rounded up
        // to 31.
        const double scale = std::max(static_cast<double>(w) / info->width, static_cast<double>(h) / info->height);
        const int coverW = std::max(w, static_cast<int>(std::ceil(info->width * scale - 1e-6)));
        const int coverH = std::max(h, static_cast<int>(std::ceil(info->height * scale - 1e-6)));
        SDL_Surface* whole = IMG_LoadSizedSVG_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), coverW, coverH);
        if (!whole || whole->w != w || whole->h != h) {  // cut or stretched after: not the rasteriser's alone
            SDL_FreeSurface(whole);
            continue;
        }
        const std::vector<uint8_t> steps = engine::DecodePicture(bytes, *info, w, h, error);
        // Any other length, empty included, counts as a difference and stops the loop from reading
        // past the end of steps.
        bool same = steps.size() == static_cast<size_t>(w) * h * 4;
        // Rows go one at a time because the surface's pitch may exceed w * 4. With h = 60, its row
        // 0 meets row 59 of steps.
        for (int y = 0; same && y < h; ++y)  // ours run bottom-up
            same = std::memcmp(static_cast<const uint8_t*>(whole->pixels) + static_cast<size_t>(y) * whole->pitch,
                               steps.data() + static_cast<size_t>(h - 1 - y) * w * 4, static_cast<size_t>(w) * 4) == 0;
        SDL_FreeSurface(whole);
        ++compared;
        if (!same) {
            ++differ;
            std::printf("differs: %s at %d x %d\n", fs::relative(f, argv[1]).c_str(), w, h);
        }
    }
    std::printf("svg-steps: %d drawings compared, %d differ\n", compared, differ);
    // A run that compared nothing also fails, so an empty folder can't pass.
    return differ == 0 && compared > 0 ? 0 : 1;
}
