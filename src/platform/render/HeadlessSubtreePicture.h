#pragma once
#include <string>
#include <vector>

#include "platform/render/SubtreePicture.h"

namespace engine {

// The picture service for tests: collects what would be drawn and records each request instead
// of writing a file. A request succeeds when the target's folder exists and may be written,
// as it would for the real service.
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
    // A picture of the request's size in its background colour, recorded without a path.
    std::string DrawPng(const Element& root, const Request& request) override;

    std::vector<Saved> saved;
};

}  // namespace engine
