#include "platform/sdl/SdlSubtreePicture.h"

#include <cstdio>

#include "platform/render/DrawList.h"
#include "platform/sdl/SdlRenderer.h"

namespace engine {

std::string SdlSubtreePicture::DrawPng(const Element& root, const Request& request) {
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
