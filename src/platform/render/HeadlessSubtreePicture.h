#pragma once
#include <string>
#include <vector>

#include "platform/render/SubtreePicture.h"

namespace engine {

// The picture service for tests: collects what would be drawn and records each request, and
// writes a small stand-in file (no PNG) under the name, never over a file already there, so
// that a request succeeds and fails where the real service's would.
class HeadlessSubtreePicture : public SubtreePicture {
public:
    struct Saved {
        std::string path;
        Request request;
        size_t drawItems = 0;
        Rect bounds;
        bool ok = false;
    };
    bool SavePng(const Element& root, const Request& request, const std::string& path) override;
    // A picture of the request's size in its background colour, recorded in `drawn`.
    std::string DrawPng(const Element& root, const Request& request) override;

    std::vector<Saved> saved;
    std::vector<Saved> drawn;
};

}  // namespace engine
