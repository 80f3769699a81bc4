#include "platform/data/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>

// The browser's build compiles SDL_image from its sources, whose rasteriser can be driven a shape
// at a time; a system's SDL_image only draws a picture whole. The rasteriser is built here as
// SDL_image builds it, on SDL's own C functions, so that it draws the very same pixels.
#if __has_include(<nanosvgrast.h>)
#define KIVO_SVG_STEPS 1
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define free SDL_free
#define malloc SDL_malloc
#define memcpy SDL_memcpy
#define memset SDL_memset
#define qsort SDL_qsort
#define realloc SDL_realloc
#define sscanf SDL_sscanf
#define strchr SDL_strchr
#define strcmp SDL_strcmp
#define strncmp SDL_strncmp
#define strncpy SDL_strlcpy
#define strlen SDL_strlen
#define strstr SDL_strstr
#define strtol SDL_strtol
#define strtoll SDL_strtoll
#define acosf SDL_acosf
#define atan2f SDL_atan2f
#define cosf SDL_cosf
#define ceilf SDL_ceilf
#define fabs SDL_fabs
#define fabsf SDL_fabsf
#define floorf SDL_floorf
#define fmodf SDL_fmodf
#define pow SDL_pow
#define sinf SDL_sinf
#define sqrt SDL_sqrt
#define sqrtf SDL_sqrtf
#define tanf SDL_tanf
#define roundf SDL_roundf
#ifndef FLT_MAX
#define FLT_MAX 3.402823466e+38F
#endif
#undef HAVE_STDIO_H
#define NSVG_EXPORT static
#define NANOSVG_IMPLEMENTATION
#include <nanosvg.h>
#define NANOSVGRAST_IMPLEMENTATION
#include <nanosvgrast.h>
#undef free
#undef malloc
#undef memcpy
#undef memset
#undef qsort
#undef realloc
#undef sscanf
#undef strchr
#undef strcmp
#undef strncmp
#undef strncpy
#undef strlen
#undef strstr
#undef strtol
#undef strtoll
#undef acosf
#undef atan2f
#undef cosf
#undef ceilf
#undef fabs
#undef fabsf
#undef floorf
#undef fmodf
#undef pow
#undef sinf
#undef sqrt
#undef sqrtf
#undef tanf
#undef roundf
#pragma clang diagnostic pop
#else
#define KIVO_SVG_STEPS 0
#endif

namespace engine {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A 32-bit surface's rows, bottom row first, as RGBA bytes: conversion and flip in one pass a row.
std::vector<uint8_t> BottomUpRgba(SDL_Surface* s, std::string& error) {
    const size_t rowBytes = static_cast<size_t>(s->w) * 4;
    std::vector<uint8_t> out(rowBytes * static_cast<size_t>(s->h));
    if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) {
        error = SDL_GetError();
        return {};
    }
    for (int y = 0; y < s->h; ++y) {
        const auto* src = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
        uint8_t* dst = out.data() + static_cast<size_t>(s->h - 1 - y) * rowBytes;
        if (SDL_ConvertPixels(s->w, 1, s->format->format, src, s->pitch, SDL_PIXELFORMAT_RGBA32, dst, rowBytes) != 0) {
            error = SDL_GetError();
            out.clear();
            break;
        }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return out;
}

void InitPngOnce() {
    // SDL_image may load its PNG library on first use; do that once, not on two threads at a time.
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG); });
}

}  // namespace

struct PictureDecoder::State {
    std::string_view bytes;
    PictureInfo info;
    int width = 0;
    int height = 0;
    bool started = false;
    bool done = false;
    std::string error;
    std::vector<uint8_t> pixels;
    SurfacePtr loaded;
    SDL_Rect whole{0, 0, 0, 0};  // the part to stretch to the size asked for; empty: all of it
#if KIVO_SVG_STEPS
    std::string text;  // the parser writes into its input
    NSVGimage* image = nullptr;
    NSVGrasterizer* rasteriser = nullptr;
    NSVGshape* shape = nullptr;  // the next to draw
    float scale = 1;
    void FreeDrawing() {
        if (rasteriser) nsvgDeleteRasterizer(rasteriser);
        if (image) nsvgDelete(image);
        rasteriser = nullptr;
        image = nullptr;
    }
    ~State() { FreeDrawing(); }
    // The drawing parsed, and the surface it is rasterised into, as SDL_image sizes it.
    bool StartDrawing(int w, int h) {
        text.assign(bytes.data(), bytes.size());
        image = nsvgParse(text.data(), "px", 96.0f);
        if (!image || image->width <= 0.0f || image->height <= 0.0f) {
            error = "Couldn't parse SVG image";
            return false;
        }
        rasteriser = nsvgCreateRasterizer();
        if (!rasteriser) {
            error = "Couldn't create SVG rasterizer";
            return false;
        }
        scale = std::min(static_cast<float>(w) / image->width, static_cast<float>(h) / image->height);
        loaded.reset(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(SDL_ceilf(image->width * scale)),
                                                    static_cast<int>(SDL_ceilf(image->height * scale)), 32,
                                                    SDL_PIXELFORMAT_RGBA32));
        if (!loaded) {
            error = SDL_GetError();
            return false;
        }
        NSVGrasterizer* r = rasteriser;
        r->bitmap = static_cast<unsigned char*>(loaded->pixels);
        r->width = loaded->w;
        r->height = loaded->h;
        r->stride = loaded->pitch;
        if (r->width > r->cscanline) {
            r->cscanline = r->width;
            r->scanline = static_cast<unsigned char*>(SDL_realloc(r->scanline, r->width));
            if (!r->scanline) {
                error = "out of memory";
                return false;
            }
        }
        for (int i = 0; i < r->height; i++) SDL_memset(&r->bitmap[i * r->stride], 0, r->width * 4);
        shape = image->shapes;
        return true;
    }
    // Draws shapes for about stepSeconds, in the rasteriser's own order and way (nsvgRasterize,
    // its loop cut into parts); whether more are left.
    bool NextShapes() {
        NSVGrasterizer* r = rasteriser;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(stepSeconds);
        auto draw = [&](NSVGpaint* paint, char fillRule, bool stroke) {
            nsvg__resetPool(r);
            r->freelist = nullptr;
            r->nedges = 0;
            if (stroke) nsvg__flattenShapeStroke(r, shape, scale);
            else nsvg__flattenShape(r, shape, scale);
            for (int i = 0; i < r->nedges; i++) {
                NSVGedge* e = &r->edges[i];
                e->x0 = 0.0f + e->x0;
                e->y0 = (0.0f + e->y0) * NSVG__SUBSAMPLES;
                e->x1 = 0.0f + e->x1;
                e->y1 = (0.0f + e->y1) * NSVG__SUBSAMPLES;
            }
            if (r->nedges != 0) SDL_qsort(r->edges, r->nedges, sizeof(NSVGedge), nsvg__cmpEdge);
            NSVGcachedPaint cache;
            nsvg__initPaint(&cache, paint, shape->opacity);
            nsvg__rasterizeSortedEdges(r, 0.0f, 0.0f, scale, &cache, fillRule);
        };
        while (shape) {
            if (shape->flags & NSVG_FLAGS_VISIBLE) {
                if (shape->fill.type != NSVG_PAINT_NONE) draw(&shape->fill, shape->fillRule, false);
                if (shape->stroke.type != NSVG_PAINT_NONE && (shape->strokeWidth * scale) > 0.01f)
                    draw(&shape->stroke, NSVG_FILLRULE_NONZERO, true);
            }
            shape = shape->next;
            if (std::chrono::steady_clock::now() >= end) break;
        }
        if (shape) return true;
        nsvg__unpremultiplyAlpha(r->bitmap, r->width, r->height, r->stride);
        r->bitmap = nullptr;
        r->width = 0;
        r->height = 0;
        r->stride = 0;
        return false;
    }
#endif
    // The drawing's size: it covers the size asked for (see Start), and is rasterised larger
    // where it must be.
    int coverWidth = 0;
    int coverHeight = 0;
    double coverScale = 1;
    void Start();
    void Finish();
};

void PictureDecoder::State::Start() {
    if (width < 1 || height < 1 || width > maxPictureSide || height > maxPictureSide) {
        error = "asked for " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
        done = true;
        return;
    }
    if (info.format == PictureFormat::Svg) {
        // The rasteriser keeps the picture's proportions, taking the smaller of the two scales,
        // and leaves the rest of the asked size empty: a part-covered column or row along one
        // edge, which shows as a dark line where the picture meets the window's edge or the
        // bars. Drawn at the larger scale instead, it covers the whole size and is cut to it.
        coverScale = std::max(static_cast<double>(width) / info.width, static_cast<double>(height) / info.height);
        coverWidth = std::min(static_cast<int>(std::ceil(info.width * coverScale - 1e-6)), maxPictureSide);
        coverHeight = std::min(static_cast<int>(std::ceil(info.height * coverScale - 1e-6)), maxPictureSide);
#if KIVO_SVG_STEPS
        if (!StartDrawing(std::max(coverWidth, width), std::max(coverHeight, height))) {
            FreeDrawing();
            loaded.reset();
            done = true;
        }
        return;  // the shapes follow
#else
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (!rw) {
            error = SDL_GetError();
            done = true;
            return;
        }
        loaded.reset(IMG_LoadSizedSVG_RW(rw, std::max(coverWidth, width), std::max(coverHeight, height)));
        SDL_RWclose(rw);
        if (!loaded) error = IMG_GetError();
#endif
    } else {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (!rw) {
            error = SDL_GetError();
            done = true;
            return;
        }
        InitPngOnce();
        loaded.reset(IMG_LoadPNG_RW(rw));
        SDL_RWclose(rw);
        if (!loaded) error = IMG_GetError();
    }
    Finish();
}

void PictureDecoder::State::Finish() {
    done = true;
#if KIVO_SVG_STEPS
    FreeDrawing();
#endif
    if (!loaded) return;
    if (info.format == PictureFormat::Svg) {
        // Cut by a pixel at most; a long, thin picture whose short side rounded up would lose
        // the far end of its long side (a row's round end), so it is fitted by a stretch instead.
        const bool cutShows = loaded->w > width + 1 || loaded->h > height + 1;
        // Only whole pixels of the picture are stretched, not its part-covered last column or row.
        if (cutShows)
            whole = {0, 0, std::min(loaded->w, static_cast<int>(std::floor(info.width * coverScale + 1e-6))),
                     std::min(loaded->h, static_cast<int>(std::floor(info.height * coverScale + 1e-6)))};
        if (!cutShows && (loaded->w > width || loaded->h > height)) {
            SurfacePtr cut(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
            SDL_Rect keep{0, 0, width, height};
            if (cut && SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE) == 0 &&
                SDL_BlitSurface(loaded.get(), &keep, cut.get(), nullptr) == 0)
                loaded = std::move(cut);
        }
    }
    if (loaded->w == width && loaded->h == height) {
        pixels = BottomUpRgba(loaded.get(), error);
    } else {
        // A PNG shown at another size, or an SVG fitted by a stretch.
        SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
        SurfacePtr sized(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
        if (!rgba || !sized || SDL_SoftStretchLinear(rgba.get(), whole.w > 0 ? &whole : nullptr, sized.get(), nullptr) != 0)
            error = SDL_GetError();
        else
            pixels = BottomUpRgba(sized.get(), error);
    }
    loaded.reset();
}

PictureDecoder::PictureDecoder(std::string_view bytes, const PictureInfo& info, int width, int height)
    : state(std::make_unique<State>()) {
    state->bytes = bytes;
    state->info = info;
    state->width = width;
    state->height = height;
}

PictureDecoder::~PictureDecoder() = default;

bool PictureDecoder::Steps() { return KIVO_SVG_STEPS != 0; }

bool PictureDecoder::Step() {
    State& s = *state;
    if (s.done) return false;
    if (!s.started) {
        s.started = true;
        s.Start();
        return !s.done;
    }
#if KIVO_SVG_STEPS
    if (!s.NextShapes()) s.Finish();
#endif
    return !s.done;
}

std::vector<uint8_t> PictureDecoder::Take(std::string& error) {
    while (Step()) {
    }
    if (state->pixels.empty()) error = state->error.empty() ? "not decoded" : state->error;
    return std::move(state->pixels);
}

}  // namespace engine
