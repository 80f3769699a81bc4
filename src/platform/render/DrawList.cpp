#include "platform/render/DrawList.h"

#include "platform/render/ConvexClip.h"

namespace engine {

void DrawList::AddQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color color) {
    DrawItem& item = items.emplace_back();
    item.texture = texture;
    for (int i = 0; i < 4; ++i) item.vertices[static_cast<size_t>(i)] = {corners[i], uvs[i], color};
    item.clip = CurrentClip();
}

void DrawList::Clear() {
    items.clear();
    clipCount = 0;
    clipStack.clear();
}

bool DrawList::PushClip(const std::vector<Vec2>& polygon) {
    // Clips stay until the list is cleared, since items refer to them: each push takes a new slot,
    // whose vector keeps its storage from earlier frames.
    if (clipCount == clips.size()) clips.emplace_back();
    std::vector<Vec2>& clip = clips[clipCount];
    const int outer = CurrentClip();
    ConvexClip::Intersect(outer < 0 ? polygon : clips[static_cast<size_t>(outer)], polygon, clip);
    if (clip.size() < 3) return false;
    clipStack.push_back(static_cast<int>(clipCount++));
    return true;
}

void DrawList::PopClip() {
    if (!clipStack.empty()) clipStack.pop_back();
}

}  // namespace engine
