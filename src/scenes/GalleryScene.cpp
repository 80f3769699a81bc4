#include "scenes/GalleryScene.h"

#include "stations/GalleryController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollList.h"
#include "scenes/UiKit.h"
#include "support/Pulse.h"

namespace kivo {

namespace {
constexpr float topBar = 260;
constexpr float bottomBar = 380;
// The grid's room inside the safe area: below the top bar, to the screen's foot.
constexpr float gridTopGap = 280;
constexpr float gridSideGap = 40;
constexpr float gridFootGap = 20;
}  // namespace

std::vector<std::unique_ptr<engine::Element>> BuildGalleryScene() {
    std::vector<std::unique_ptr<engine::Element>> roots;
    auto scene = std::make_unique<engine::Element>("Gallery");
    auto* ctrl = scene->AddComponent<GalleryController>();

    std::unique_ptr<engine::Element> canvasRoot = ui::MakeCanvasRoot("Canvas");
    engine::Element* canvas = canvasRoot.get();
    ctrl->mainCanvas = canvas->GetComponent<engine::Canvas>();
    ui::RunOnSideways(ui::MakeBackground(canvas, "Textures/Gallery/Background"), "Textures/Gallery/BackgroundSide");

    ui::SafeBars bars = ui::MakeSafeBars(canvas, topBar, bottomBar);

    // The grid of thumbnails, newest first, scrolling under a finger, a fling or the wheel.
    engine::Image* area = ui::MakeImage(bars.safeArea, "Grid", "", {0, 0}, {0, 0}, {1, 1, 1, 0});
    area->SetReceivesTouches(true);  // drags between tiles scroll too
    engine::Element* grid = &area->Owner();
    grid->SetAnchors({0, 0}, {1, 1});
    grid->SetSizeDelta({-2 * gridSideGap, -(gridTopGap + gridFootGap)});
    grid->SetAnchoredPosition({0, (gridFootGap - gridTopGap) / 2});
    grid->AddComponent<engine::RectMask>();
    engine::Element* content = grid->CreateChild("Content");
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* layout = content->AddComponent<engine::GridLayout>();
    layout->SetCellSize(GalleryController::cellSize);
    layout->SetSpacing({GalleryController::spacing, GalleryController::spacing});
    const float width = ui::referenceSize.x - 2 * gridSideGap;
    const int side = static_cast<int>((width - GalleryController::columns * GalleryController::cellSize.x -
                                       (GalleryController::columns - 1) * GalleryController::spacing) /
                                      2);
    layout->SetPadding({side, side, 0, static_cast<int>(GalleryController::spacing)});
    layout->SetConstraint(engine::GridLayout::Constraint::FixedColumnCount, GalleryController::columns);
    layout->SetFit(false, true);
    auto* list = grid->AddComponent<engine::ScrollList>();
    list->SetViewport(grid);
    list->SetContent(content);
    ctrl->scrollList = list;
    ctrl->gridContent = content;
    ctrl->gridArea = grid;

    // Nothing kept yet: an empty shelf, and a hand that points to Play.
    engine::Element* shelf = ui::Node(canvas, "EmptyShelf");
    shelf->Stretch();
    ui::MakeImage(shelf, "Shelf", "Textures/Gallery/EmptyShelf", {0, 260}, {1240, 760});
    engine::Element* play = ui::Node(shelf, "Play", {-120, -520}, {400, 400});
    play->AddComponent<Pulse>();
    ui::MakeButton(play, "PlayButton", "Textures/MainMenu/PlayButton", {0, 0}, {400, 400}, [ctrl] { ctrl->PlayClick(); });
    // Turned to point up at Play from its lower right.
    engine::Image* hand = ui::MakeImage(shelf, "Hand", "Textures/Gallery/PointingHand", {190, -720}, {360, 360});
    hand->Owner().SetLocalEulerAngles({0, 0, 40});
    ctrl->emptyShelf = shelf;

    // One drink, big, as it was made, with what can be done with it.
    engine::Element* viewer = ui::Node(canvas, "Viewer");
    viewer->Stretch();
    ui::MakeImage(viewer, "Stand", "Textures/Gallery/Stand", {0, -486}, {1000, 300});
    engine::Element* anchor = ui::Node(viewer, "KivoParent", {0, -140});
    anchor->SetLocalScale({1.15f, 1.15f, 1});
    ctrl->kivoParentTrans = anchor;
    ui::SafeBars viewerBars = ui::MakeSafeBars(viewer, topBar, bottomBar);
    ui::MakeButton(viewerBars.bottom, "DrinkAgainButton", "Textures/Gallery/DrinkAgainButton", {0, 200}, {300, 300},
                   [ctrl] { ctrl->DrinkAgainClick(); });
    ui::MakeButton(viewerBars.bottom, "CameraButton", "Textures/Drink/CameraButton", {-480, 170}, {220, 220},
                   [ctrl] { ctrl->CameraClick(); });
    // For grown-ups, small and out of the way; the gate asks first.
    ui::MakeButton(viewerBars.top, "DeleteButton", "Textures/Gallery/DeleteButton", {600, -140}, {170, 170},
                   [ctrl] { ctrl->DeleteClick(); });
    viewer->SetActive(false);
    ctrl->viewer = viewer;

    // Back over both: from a drink to the grid, from the grid to the menu.
    ui::MakeButton(bars.top, "BackButton", "Textures/UI/ButtonPrevious", {-580, -140}, {220, 220},
                   [ctrl] { ctrl->BackClick(); });
    ctrl->undoBtn = &ui::MakeButton(bars.top, "UndoButton", "Textures/Gallery/UndoButton", {580, -140}, {200, 200},
                                    [ctrl] { ctrl->UndoClick(); })
                         ->Owner();
    ctrl->undoBtn->SetActive(false);

    engine::Image* flash = ui::MakeImage(canvas, "Flash", "", {0, 0}, {0, 0}, {1, 1, 1, 0});
    flash->Owner().Stretch();
    flash->SetEnabled(false);
    ctrl->flashImage = flash;

    ctrl->BuildTiles();
    roots.push_back(std::move(scene));
    roots.push_back(std::move(canvasRoot));
    return roots;
}

}  // namespace kivo
