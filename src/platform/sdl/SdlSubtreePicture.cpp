#include "platform/sdl/SdlSubtreePicture.h"

#include <cstdio>

#include "platform/render/DrawList.h"
#include "platform/sdl/SdlRenderer.h"

namespace engine {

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
