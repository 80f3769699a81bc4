#include "scenes/CupLidSelectScene.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/CatalogKit.h"
#include "scenes/UiKit.h"
#include "drink/KivoRoot.h"
#include "stations/CupLidSelectController.h"
#include "stations/PaintingArea.h"

namespace kivo {

namespace {
// The drink stands on the counter, shown half as large again as its own pixels.
constexpr float drinkScale = 1.5f;
constexpr float counterHeight = 520;
// The lid's place above the cup's centre in the drink's template.
constexpr float lidY = 330;
// The cup's bottom (293.5 below the drink's origin) a little below the counter's top edge.
constexpr float drinkHeightAboveFloor = counterHeight - 20 - 60 + 293.5f * drinkScale;
constexpr float barHeight = 300;
constexpr engine::Vec2 buttonSize{220, 220};
// Cups are tall and lids wide, so each list gets cells of its own shape.
constexpr engine::Vec2 cupCell{280, 440};
constexpr engine::Vec2 lidCell{390, 240};
constexpr engine::Vec2 cupPanelSize{1400, 1080};
constexpr engine::Vec2 lidPanelSize{1400, 950};
}  // namespace

std::vector<std::unique_ptr<engine::Element>> BuildCupLidSelectScene() {
    std::vector<std::unique_ptr<engine::Element>> roots;
    auto scene = std::make_unique<engine::Element>("CupLidSelect");
    auto* ctrl = scene->AddComponent<CupLidSelectController>();
    auto& templates = engine::Engine::Get().Templates();
    ctrl->categoryItemPrefab = templates.Find(ui::categoryItemPrefabPath);
    ctrl->paintCupPopupPrefab = templates.Find("Prefabs/PaintCupPopup");
    ctrl->requiresKivoRoot = true;

    std::unique_ptr<engine::Element> canvasRoot = ui::MakeCanvasRoot("Canvas");
    engine::Element* canvas = canvasRoot.get();
    ctrl->mainCanvas = canvas->GetComponent<engine::Canvas>();

    // The wallpaper stretches over any screen; the counter and the drink on it keep to the bottom,
    // so the drink stands on the counter on every screen shape.
    ui::RunOnSideways(ui::MakeImage(canvas, "Wallpaper", "Textures/CupLid/Wallpaper"))->Owner().Stretch();
    engine::Image* counter = ui::MakeImage(canvas, "Counter", "Textures/CupLid/Counter");
    counter->Owner().SetAnchors({0, 0}, {1, 0});
    counter->Owner().SetPivot({0.5f, 0});
    counter->Owner().SetSizeDelta({0, counterHeight});
    counter->Owner().SetAnchoredPosition({0, 0});
    ui::RunOnSideways(counter, "Textures/CupLid/CounterSide");

    engine::Element* floor = canvas->CreateChild("Floor");
    floor->SetAnchors({0, 0}, {1, 0});
    floor->SetPivot({0.5f, 0});
    floor->SetSizeDelta({0, 0});
    engine::Element* anchor = ui::Node(floor, "DrinkAnchor", {0, drinkHeightAboveFloor});
    anchor->SetLocalScale({drinkScale, drinkScale, 1});
    ctrl->kivoParentTrans = anchor;
    // Where the cup and the lid will stand; the drink, made later, covers each once it is chosen.
    ui::MakeImage(anchor, "GhostCup", "Textures/CupLid/GhostCup", {0, 0}, KivoRoot::cupSize);
    ui::MakeImage(anchor, "GhostLid", "Textures/CupLid/GhostLid", {0, lidY}, KivoRoot::lidSize);

    // Touches over the drink paint; the drink itself decides whether they land on cup or lid.
    engine::Image* area = ui::MakeImage(floor, "PaintingArea", "", {0, drinkHeightAboveFloor + 90}, {760, 1240},
                                        engine::Color::Clear());
    area->SetReceivesTouches(true);
    area->Owner().AddComponent<PaintingArea>()->station = ctrl;

    const ui::SafeBars bars = ui::MakeSafeBars(canvas, barHeight, barHeight + 60);
    engine::Element* top = bars.top;
    engine::Element* bottom = bars.bottom;
    // Hung just under the top bar's buttons, and drawn behind them.
    engine::Image* bunting = ui::MakeImage(bars.safeArea, "Bunting", "Textures/CupLid/Bunting");
    bunting->Owner().SetAnchors({0, 1}, {1, 1});
    bunting->Owner().SetPivot({0.5f, 1});
    bunting->Owner().SetSizeDelta({0, 260});
    bunting->Owner().SetAnchoredPosition({0, -barHeight + 40});
    ui::RunOnSideways(bunting, "Textures/CupLid/BuntingSide");
    bunting->Owner().SetAsFirstSibling();

    // The lists open just under the top bar, over the drink.
    auto below = [](engine::Vec2 size) { return engine::Vec2{0, -barHeight - size.y / 2}; };
    ui::CategoryPanelElements cups = ui::MakeCategoryPanel(top, "CupList", below(cupPanelSize), cupPanelSize, cupCell);
    ctrl->cupScrollViewTrans = cups.panel;
    ctrl->cupScrollContentTrans = cups.content;
    ui::CategoryPanelElements lids = ui::MakeCategoryPanel(top, "LidList", below(lidPanelSize), lidPanelSize, lidCell);
    ctrl->lidScrollViewTrans = lids.panel;
    ctrl->lidScrollContentTrans = lids.content;

    // Previous empties cup and lid, so it stays clear of the bottom corner where the flavour
    // station's Previous, which leads here, is tapped.
    ui::MakeSettlingButton(top, "PreviousButton", "Textures/UI/ButtonPrevious", {-590, -150}, buttonSize,
                           [ctrl] { ctrl->PreviousClick(); });
    ctrl->cupCategoryToggle = ui::MakeCategoryToggle(top, "CupToggle", "Textures/CupLid/CupCategory", {-330, -150});
    ctrl->cupCategoryToggle->AddListener([ctrl](bool b) { ctrl->OnCupToggleChanged(b); });
    ctrl->lidCategoryToggle = ui::MakeCategoryToggle(top, "LidToggle", "Textures/CupLid/LidCategory", {-70, -150});
    ctrl->lidCategoryToggle->AddListener([ctrl](bool b) { ctrl->OnLidToggleChanged(b); });
    // The lists open in one place, so one at a time: opening one closes the other.
    auto* group = top->AddComponent<engine::ToggleGroup>();
    group->SetAllowSwitchOff(true);
    for (engine::Toggle* t : {ctrl->cupCategoryToggle, ctrl->lidCategoryToggle}) t->SetGroup(group);

    ctrl->undoBtn = ui::MakeSettlingButton(top, "UndoButton", "Textures/CupLid/UndoButton", {340, -150}, buttonSize,
                                   [ctrl] { ctrl->UndoClick(); });
    engine::Button* paint = ui::MakeButton(top, "PaintButton", "Textures/CupLid/PaintButton", {590, -150}, buttonSize,
                                           [ctrl] { ctrl->PaintCupClick(); });
    // The tool in hand, on the button's lower right corner, clear of Undo.
    engine::Element* badge = ui::Node(&paint->Owner(), "ToolBadge", {80, -80}, {140, 140});
    ctrl->toolBadgeColorImage = ui::MakeImage(badge, "Colour", "Textures/Common/Round", {0, 0}, {136, 136});
    ui::MakeImage(badge, "Rim", "Textures/CupLid/ToolBadgeRim", {0, 0}, {140, 140});
    ctrl->toolBadgeImage = ui::MakeImage(badge, "Tool", "Textures/Paint/BrushTool", {0, 0}, {88, 88});
    badge->SetActive(false);
    ctrl->toolBadge = badge;
    auto& res = engine::Engine::Get().Res();
    ctrl->brushToolTex = res.LoadTexture("Textures/Paint/BrushTool");
    ctrl->stampToolTex = res.LoadTexture("Textures/Paint/StampTool");
    ctrl->eraserToolTex = res.LoadTexture("Textures/Paint/EraserTool");

    ctrl->instructionImage = ui::MakeImage(bottom, "Instruction", "Textures/CupLid/Instruction", {0, 190}, {560, 330});
    ctrl->nextBtn = ui::MakeSettlingButton(bottom, "NextButton", "Textures/UI/ButtonNext", {590, 170}, buttonSize,
                                   [ctrl] { ctrl->NextClick(); });
    ctrl->nextBtn->Owner().SetActive(false);

    roots.push_back(std::move(scene));
    roots.push_back(std::move(canvasRoot));
    return roots;
}

}  // namespace kivo
