#pragma once
#include "platform/services/UrlOpener.h"

namespace engine {

// SDL_OpenURL: hands the link, made a desktop link (UrlOpener::ForDesktop), to the desktop's handler.
class SdlUrlOpener : public UrlOpener {
public:
    explicit SdlUrlOpener(bool verbose = false) : verbose(verbose) {}
    bool Open(const std::string& url) override;

private:
    bool verbose;
};

}  // namespace engine
