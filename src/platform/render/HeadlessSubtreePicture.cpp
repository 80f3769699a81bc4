/*
 * Answers picture requests without rendering: both methods collect the subtree's draw items,
 * derive success from them and record the request, failed ones included. SavePng writes a short
 * text file at the path, while DrawPng returns a PNG filled with the background colour alone.
 */
#include "platform/render/HeadlessSubtreePicture.h"

#include <filesystem>

#include "platform/data/AtomicFile.h"
#include "platform/data/Decoders.h"
#include "platform/render/DrawList.h"

namespace engine {

bool HeadlessSubtreePicture::SavePng(const Element& root, const Request& request, const std::string& path) {
    DrawList list;
    Saved entry{path, request, 0, CollectFitted(root, request, list), false};
    entry.drawItems = list.items.size();
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // The order matters: with no items or no existing folder, the write is never reached. A bare
    // file name has an empty parent path, so it fails here too.
    entry.ok = !list.items.empty() && std::filesystem::is_directory(folder, ec) &&
               AtomicFile::WriteNew(path, "a picture of " + std::to_string(entry.drawItems) + " items\n",
                                    AtomicFile::Access::Shared) == AtomicFile::NewFile::Written;
    saved.push_back(entry);
    return entry.ok;
}

std::string HeadlessSubtreePicture::DrawPng(const Element& root, const Request& request) {
    DrawList list;
    Saved entry{"", request, 0, CollectFitted(root, request, list), false};
    entry.drawItems = list.items.size();
    entry.ok = !list.items.empty() && request.width > 0 && request.height > 0;
    drawn.push_back(entry);
    if (!entry.ok) return {};
    const Color c = request.background;
    const uint8_t pixel[4] = {Texture::ToByte(c.r), Texture::ToByte(c.g), Texture::ToByte(c.b), Texture::ToByte(c.a)};
    // The size check has to come first, since a negative width would wrap to a huge size_t here.
    std::vector<uint8_t> rgba(static_cast<size_t>(request.width) * request.height * 4);
    for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = pixel[i % 4];
    return EncodePng(rgba.data(), request.width, request.height);
}

}  // namespace engine
