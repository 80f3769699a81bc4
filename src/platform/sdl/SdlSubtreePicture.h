#pragma once
#include "platform/render/SubtreePicture.h"

namespace engine {

class SdlRenderer;

// Draws the subtree with SDL's software renderer into a picture in memory and writes it with
// SDL_image; needs no display.
class SdlSubtreePicture : public SubtreePicture {
public:
    explicit SdlSubtreePicture(bool verbose) : verbose(verbose) {}
    bool SavePng(const Element& root, const Request& request, const std::string& path) override;
    std::string DrawPng(const Element& root, const Request& request) override;

private:
    // With the window's renderer; empty where it cannot draw the picture.
    static std::string DrawWith(SdlRenderer& shown, const Element& root, const Request& request);
    bool verbose;
};

}  // namespace engine
