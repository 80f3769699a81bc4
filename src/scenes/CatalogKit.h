#pragma once
#include <memory>
#include <string>

#include "platform/math/Vec2.h"
#include "platform/scene/Element.h"

namespace engine {
class Toggle;
}

// Scene-side pieces of the item lists, so that every station lays out its lists alike.
namespace kivo::ui {

inline constexpr const char* categoryItemPrefabPath = "Prefabs/CategoryItem";
// Shown sizes of the shared list art.
inline constexpr engine::Vec2 categoryPanelSize{1400, 860};
inline constexpr engine::Vec2 categoryTileSize{280, 280};
inline constexpr engine::Vec2 categoryToggleSize{240, 240};

// The list entry template: a tile button with the thumbnail fitted inside it (CategoryItem).
std::unique_ptr<engine::Element> BuildCategoryItemPrefab();

// A category toggle: a candy frame that lights up while on, with the category's picture on top.
engine::Toggle* MakeCategoryToggle(engine::Element* parent, const std::string& name, const std::string& iconTexture,
                                   engine::Vec2 position, engine::Vec2 size = categoryToggleSize);

struct CategoryPanelElements {
    engine::Element* panel = nullptr;    // the part that slides: a station's ...ScrollViewTrans
    engine::Element* content = nullptr;  // where entries go: a station's ...ScrollContentTrans
};
// A sliding list panel, laid out where it shows when open: a tray with a clipped, vertically
// scrolling grid of tiles (name/Viewport/Content), as many columns as fit, centred.
CategoryPanelElements MakeCategoryPanel(engine::Element* parent, const std::string& name, engine::Vec2 position,
                                        engine::Vec2 size = categoryPanelSize,
                                        engine::Vec2 cellSize = categoryTileSize);

}  // namespace kivo::ui
