#include "platform/render/DrawList.h"

namespace engine {

void DrawList::AddQuad(const Texture* texture, const Vec2 corners[4], const Vec2 uvs[4], Color color) {
    DrawItem item;
    item.texture = texture;
    for (int i = 0; i < 4; ++i) item.vertices.push_back({corners[i], uvs[i], color});
    item.indices = {0, 1, 2, 0, 2, 3};
    item.clip = currentClip;
    items.push_back(std::move(item));
}

}  // namespace engine
