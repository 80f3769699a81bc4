/*
 * Turns a subtree of elements into PNG data or a PNG file. DrawPng tries the window's renderer
 * first: DrawWith draws the subtree twice, once to find which pixels show and once fitted to just
 * that part. When there is no such renderer, or it yields nothing, DrawPng collects a fitted list
 * and draws it on an offscreen renderer of the requested size. SavePng goes straight to the
 * offscreen way.
 */
#include "platform/sdl/SdlSubtreePicture.h"

#include <algorithm>
#include <cstdio>

#include "platform/data/Decoders.h"
#include "platform/data/Texture.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/sdl/SdlRenderer.h"

namespace engine {

// The window's renderer holds the pictures shown already, at their size on screen: drawn with
// them, nothing is decoded again and nothing is drawn in software. What of each picture shows is
// found in a first drawing of the quads fitted whole rather than in the pictures' own pixels, which
// a loaded picture does not keep.
std::string SdlSubtreePicture::DrawWith(SdlRenderer& shown, const Element& root, const Request& request) {
    const int w = request.width, h = request.height;
    if (w <= 0 || h <= 0) return {};
    DrawList world;
    Renderer::CollectSubtree(root, world);
    const Rect quads = ShownWithin(world, [](const DrawItem& item) {
        // An item without vertices, or whose first vertex is fully transparent, gives an empty
        // rectangle; the others give the box around their vertices.
        if (item.vertices.empty() || item.vertices[0].color.a <= 0) return Rect{};
        Vec2 lo = item.vertices[0].position, hi = lo;
        for (const DrawVertex& v : item.vertices) {
            lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
            hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
        }
        return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    });
    // Written as a negation so that a NaN size is turned away too; both sizes are divisors below.
    if (!(quads.width > 0 && quads.height > 0)) return {};
    Request whole = request;
    whole.margin = 0;
    whole.centreX.reset();
    // Fit changes the list it is given: the trial gets a copy, and world keeps its own units for
    // the second Fit.
    DrawList first = world;
    Fit(quads, whole, first);
    const std::vector<uint8_t> trial = shown.DrawPicture(first, w, h, Color::Clear());
    if (trial.empty()) return {};
    const uint8_t trace = Texture::ToByte(0.02f);
    // The bounds start inverted: the first pixel found replaces all four, and an xMax still at -1
    // means that none was found.
    int xMin = w, xMax = -1, yMin = h, yMax = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (trial[(static_cast<size_t>(y) * w + x) * 4 + 3] > trace) {
                xMin = std::min(xMin, x);
                xMax = std::max(xMax, x);
                yMin = std::min(yMin, y);
                yMax = std::max(yMax, y);
            }
    if (xMax < 0) return {};
    // Back from the first picture's pixels (rows bottom-up) to the list's units, as Fit placed them.
    const float scale = std::min(w / quads.width, h / quads.height);
    const float cx = quads.x + quads.width / 2, cy = quads.y + quads.height / 2;
    // For example, quads 200 x 100 at x = 0 in a 400 x 400 picture give scale 2 and cx 100. Shown
    // columns 100 to 299 then become x = (100 - 200) / 2 + 100 = 50 and a width of (299 + 1 - 100)
    // / 2 = 100; the + 1 counts the last column.
    const Rect part{(xMin - w / 2.0f) / scale + cx, (yMin - h / 2.0f) / scale + cy, (xMax + 1 - xMin) / scale,
                    (yMax + 1 - yMin) / scale};
    Fit(part, request, world);
    const std::vector<uint8_t> rgba = shown.DrawPicture(world, w, h, request.background);
    return rgba.empty() ? std::string() : EncodePng(rgba.data(), w, h);
}

std::string SdlSubtreePicture::DrawPng(const Element& root, const Request& request) {
    if (SdlRenderer* shown = SdlRenderer::OfWindow()) {
        std::string png = DrawWith(*shown, root, request);
        if (!png.empty()) return png;
    }
    DrawList list;
    CollectFitted(root, request, list);
    if (list.items.empty()) return {};
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::Offscreen(request.width, request.height);
    if (!renderer) return {};
    renderer->SetClearColor(request.background);
    renderer->RenderDrawList(list);
    std::string png = renderer->EncodeFrame();
    if (png.empty() && verbose) std::fprintf(stderr, "kivo: no picture drawn: %s\n", SDL_GetError());
    return png;
}

bool SdlSubtreePicture::SavePng(const Element& root, const Request& request, const std::string& path) {
    // Returns false whether or not it prints, so each failure below can leave in one statement.
    auto explain = [&](const char* what) {
        if (verbose) std::fprintf(stderr, "kivo: no picture written to '%s': %s\n", path.c_str(), what);
        return false;
    };
    DrawList list;
    CollectFitted(root, request, list);
    if (list.items.empty()) return explain("nothing to draw");
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::Offscreen(request.width, request.height);
    if (!renderer) return explain(SDL_GetError());
    renderer->SetClearColor(request.background);
    renderer->RenderDrawList(list);
    if (!renderer->SavePng(path, true)) return explain(SDL_GetError());
    return true;
}

}  // namespace engine
