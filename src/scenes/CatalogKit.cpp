/*
 * Builds the shared pieces of the item lists as element trees: the tile template, the category
 * toggle and the scrolling panel that holds tiles. The template's component keeps pointers to the
 * parts made under it, while the panel builder hands back the two elements a caller needs to move
 * the list and fill it. The panel's inner size decides the column count, and the space left over
 * becomes the side padding.
 */
#include "scenes/CatalogKit.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollList.h"
#include "platform/ui/TextureImage.h"
#include "platform/ui/Toggle.h"
#include "scenes/UiKit.h"
#include "stations/CategoryItem.h"

namespace kivo::ui {

namespace {
// Space round the thumbnail inside its tile, and round the grid inside the tray.
constexpr float tileInset = 34;
constexpr float panelInset = 40;
constexpr int gridSpacing = 36;

// The size delta is added to the parent's size, so minus twice the inset leaves the inset free on
// each side: 34 inside a 280 tile gives a 212 square.
void StretchInside(engine::Element* e, float inset) {
    e->Stretch();
    e->SetSizeDelta({-2 * inset, -2 * inset});
}
}  // namespace

std::unique_ptr<engine::Element> BuildCategoryItemPrefab() {
    auto entry = std::make_unique<engine::Element>("CategoryItem");
    entry->SetSize(categoryTileSize);
    auto* item = entry->AddComponent<CategoryItem>();

    auto* tile = entry->AddComponent<engine::Image>();
    tile->SetTexture(engine::Engine::Get().Res().LoadTexture("Textures/Catalogs/Tile"));
    item->mainButton = entry->AddComponent<engine::Button>();
    item->mainButton->SetTargetGraphic(tile);
    item->mainButton->SetPressedScale(0.92f);

    // The fitter works against its parent, so this inset area, not the whole tile, bounds the
    // thumbnail whatever its proportions.
    engine::Element* area = entry->CreateChild("ThumbArea");
    StretchInside(area, tileInset);
    engine::Element* thumb = area->CreateChild("Thumb");
    item->baseImage = thumb->AddComponent<engine::TextureImage>();
    item->baseImage->SetReceivesTouches(false);
    item->baseAspectRatioFitter = thumb->AddComponent<engine::AspectRatioFitter>();
    item->baseAspectRatioFitter->SetMode(engine::AspectRatioFitter::Mode::FitInParent);
    return entry;
}

engine::Toggle* MakeCategoryToggle(engine::Element* parent, const std::string& name, const std::string& iconTexture,
                                   engine::Vec2 position, engine::Vec2 size) {
    engine::Toggle* toggle =
        MakeIconToggle(parent, name, "Textures/Catalogs/ToggleFrameOn", "Textures/Catalogs/ToggleFrame", position, size);
    // The picture stays on top whether the frame is lit or not.
    MakeImage(&toggle->Owner(), "Icon", iconTexture, {0, 6}, size * 0.72f);
    return toggle;
}

CategoryPanelElements MakeCategoryPanel(engine::Element* parent, const std::string& name, engine::Vec2 position,
                                        engine::Vec2 size, engine::Vec2 cellSize) {
    engine::Image* tray = MakeImage(parent, name, "Textures/Catalogs/Panel", position, size);
    tray->SetReceivesTouches(true);  // drags between tiles scroll the list too
    engine::Element* panel = &tray->Owner();

    engine::Element* viewport = panel->CreateChild("Viewport");
    StretchInside(viewport, panelInset);
    viewport->AddComponent<engine::RectMask>();

    engine::Element* content = viewport->CreateChild("Content");
    // Anchored and pivoted at the viewport's top edge, the content takes the viewport's width and
    // grows downwards as rows are added.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* grid = content->AddComponent<engine::GridLayout>();
    grid->SetCellSize(cellSize);
    grid->SetSpacing({static_cast<float>(gridSpacing), static_cast<float>(gridSpacing)});
    // The columns that fit, centred: equal margins left and right.
    const float width = size.x - 2 * panelInset;
    // Taking one spacing off first keeps each side margin at least one spacing wide. At the
    // default sizes the width is 1320, and 1284 / 316 gives 4 columns. A panel too narrow for one
    // tile still gets one column.
    const int columns = std::max(1, static_cast<int>((width - gridSpacing) / (cellSize.x + gridSpacing)));
    // What tiles and gaps leave over is split in two: (1320 - 1120 - 108) / 2 = 46.
    const int side = static_cast<int>((width - columns * cellSize.x - (columns - 1) * gridSpacing) / 2);
    grid->SetPadding({side, side, gridSpacing, gridSpacing});
    grid->SetConstraint(engine::GridLayout::Constraint::FixedColumnCount, columns);
    grid->SetFit(false, true);

    auto* list = panel->AddComponent<engine::ScrollList>();
    list->SetViewport(viewport);
    list->SetContent(content);
    return {panel, content};
}

}  // namespace kivo::ui
