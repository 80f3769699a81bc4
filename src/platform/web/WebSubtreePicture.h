#pragma once
#include <memory>

#include "platform/render/SubtreePicture.h"

namespace engine {

// Draws the picture with another SubtreePicture, then offers the file to the player: the share
// sheet where the browser has one for files, else a download.
class WebSubtreePicture : public SubtreePicture {
public:
    explicit WebSubtreePicture(std::shared_ptr<SubtreePicture> drawer) : drawer(std::move(drawer)) {}
    bool SavePng(const Element& root, const Request& request, const std::string& path) override;
    std::string DrawPng(const Element& root, const Request& request) override { return drawer->DrawPng(root, request); }

private:
    std::shared_ptr<SubtreePicture> drawer;
};

}  // namespace engine
