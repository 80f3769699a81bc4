#include "platform/web/WebSubtreePicture.h"

#include <emscripten.h>

namespace engine {

bool WebSubtreePicture::SavePng(const Element& root, const Request& request, const std::string& path) {
    if (!drawer->SavePng(root, request, path)) return false;
    EM_ASM({ if (Module.kivoOfferPicture) Module.kivoOfferPicture(UTF8ToString($0)); }, path.c_str());
    return true;
}

}  // namespace engine
