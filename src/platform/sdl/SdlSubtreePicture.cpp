#include "platform/sdl/SdlSubtreePicture.h"

#include <cstdio>

#include "platform/data/Decoders.h"
#include "platform/render/DrawList.h"
#include "platform/sdl/SdlRenderer.h"

namespace engine {

std::string SdlSubtreePicture::DrawPng(const Element& root, const Request& request) {
    DrawList list;
    CollectFitted(root, request, list);
    if (list.items.empty()) return {};
    // The window's renderer holds the pictures shown already, at their size on screen: drawn with
    // them, nothing is decoded again and nothing is drawn in software.
    if (SdlRenderer* shown = SdlRenderer::OfWindow()) {
        const std::vector<uint8_t> rgba = shown->DrawPicture(list, request.width, request.height, request.background);
        if (!rgba.empty()) {
            std::string png = EncodePng(rgba.data(), request.width, request.height);
            if (!png.empty()) return png;
        }
    }
    std::unique_ptr<SdlRenderer> renderer = SdlRenderer::Offscreen(request.width, request.height);
    if (!renderer) return {};
    renderer->SetClearColor(request.background);
    renderer->RenderDrawList(list);
    std::string png = renderer->EncodeFrame();
    if (png.empty() && verbose) std::fprintf(stderr, "kivo: no picture drawn: %s\n", SDL_GetError());
    return png;
}

bool SdlSubtreePicture::SavePng(const Element& root, const Request& request, const std::string& path) {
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
