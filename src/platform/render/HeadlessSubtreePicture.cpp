#include "platform/render/HeadlessSubtreePicture.h"

#include <filesystem>

#include "platform/data/AtomicFile.h"
#include "platform/render/DrawList.h"

namespace engine {

bool HeadlessSubtreePicture::SavePng(const Element& root, const Request& request, const std::string& path) {
    DrawList list;
    Saved entry{path, request, 0, CollectFitted(root, request, list), false};
    entry.drawItems = list.items.size();
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    entry.ok = !list.items.empty() && std::filesystem::is_directory(folder, ec) &&
               AtomicFile::WriteNew(path, "a picture of " + std::to_string(entry.drawItems) + " items\n",
                                    AtomicFile::Access::Shared) == AtomicFile::NewFile::Written;
    saved.push_back(entry);
    return entry.ok;
}

}  // namespace engine
