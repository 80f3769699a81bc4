/*
 * Delegates the drawing to the wrapped drawer, then passes the saved file's path to the page's
 * hook; a failed save offers nothing.
 */
#include "platform/web/WebSubtreePicture.h"

#include <emscripten.h>

namespace engine {

namespace {
EM_JS(void, OfferPicture, (const char* path), {
    if (Module.kivoOfferPicture) Module.kivoOfferPicture(UTF8ToString(path));
});
}  // namespace

bool WebSubtreePicture::SavePng(const Element& root, const Request& request, const std::string& path) {
    if (!drawer->SavePng(root, request, path)) return false;
    OfferPicture(path.c_str());
    return true;
}

}  // namespace engine
