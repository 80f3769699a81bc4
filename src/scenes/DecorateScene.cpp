#include "scenes/DecorateScene.h"

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "scenes/CatalogKit.h"
#include "scenes/UiKit.h"
#include "stations/DecorateController.h"

namespace kivo {

namespace {
// Where the counter's top edge lies in the background picture, from its bottom.
constexpr float counterTopShare = 1 - 1560.0f / 2048.0f;
}  // namespace

std::vector<std::unique_ptr<engine::Element>> BuildDecorateScene() {
    std::vector<std::unique_ptr<engine::Element>> roots;
    auto scene = std::make_unique<engine::Element>("Decorate");
    auto* ctrl = scene->AddComponent<DecorateController>();
    ctrl->requiresKivoRoot = true;
    ctrl->categoryItemPrefab = engine::Engine::Get().Templates().Find(ui::categoryItemPrefabPath);

    std::unique_ptr<engine::Element> canvasRoot = ui::MakeCanvasRoot("Canvas");
    engine::Element* canvas = canvasRoot.get();
    ctrl->mainCanvas = canvas->GetComponent<engine::Canvas>();
    // The wall and counter take no touches, so two fingers anywhere pinch and turn the sticker.
    ui::RunOnSideways(ui::MakeBackground(canvas, "Textures/Decorate/Background"), "Textures/Decorate/BackgroundSide")
        ->SetReceivesTouches(false);

    // Sheets of stickers pinned to the wall at the sides, placed from the counter like the drink
    // so that they keep clear of it and of its straw on every screen shape.
    const struct {
        const char* name;
        engine::Vec2 position;
        engine::Vec2 size;
    } sheets[] = {{"SheetLeft", {-580, 660}, {320, 500}}, {"SheetRight", {580, 270}, {320, 380}}};
    for (const auto& sheet : sheets) {
        engine::Image* image = ui::MakeImage(canvas, sheet.name, std::string("Textures/Decorate/") + sheet.name, {0, 0},
                                             sheet.size);
        image->SetReceivesTouches(false);
        image->Owner().SetAnchors({0.5f, counterTopShare}, {0.5f, counterTopShare});
        image->Owner().SetAnchoredPosition(sheet.position);
    }

    // The drink stands on the counter, large enough for small fingers to place stickers. The
    // counter's top is at a fixed share of the background's height, which fills the screen's
    // height, so the drink is placed from that share up on every screen shape.
    engine::Element* anchor = ui::Node(canvas, "KivoParent");
    anchor->SetAnchors({0.5f, counterTopShare}, {0.5f, counterTopShare});
    anchor->SetAnchoredPosition({0, 236});
    anchor->SetLocalScale({1.25f, 1.25f, 1});
    ctrl->kivoParentTrans = anchor;

    ui::SafeBars bars = ui::MakeSafeBars(canvas, 300, 320);
    engine::Element* next = &ui::MakeSettlingButton(bars.top, "NextButton", "Textures/UI/ButtonNext", {600, -150},
                                                    {220, 220}, [ctrl] { ctrl->NextClick(); })
                                 ->Owner();
    next->SetActive(false);
    ctrl->nextBtn = next;

    // The lists drop below the toggles and stand over the top of the drink while open; each one
    // is built where it shows when open and raised out of sight when the scene starts.
    const engine::Vec2 panelPlace{0, -300 - ui::categoryPanelSize.y / 2};
    ui::CategoryPanelElements straws = ui::MakeCategoryPanel(bars.top, "StrawScrollView", panelPlace);
    ui::CategoryPanelElements logos = ui::MakeCategoryPanel(bars.top, "LogoScrollView", panelPlace);
    ui::CategoryPanelElements decals = ui::MakeCategoryPanel(bars.top, "DecalScrollView", panelPlace);
    ctrl->strawScrollViewTrans = straws.panel;
    ctrl->strawScrollContentTrans = straws.content;
    ctrl->logoScrollViewTrans = logos.panel;
    ctrl->logoScrollContentTrans = logos.content;
    ctrl->decalScrollViewTrans = decals.panel;
    ctrl->decalScrollContentTrans = decals.content;

    ctrl->strawCategoryToggle = ui::MakeCategoryToggle(bars.top, "StrawToggle", "Textures/Decorate/StrawIcon", {-290, -150});
    ctrl->logoCategoryToggle = ui::MakeCategoryToggle(bars.top, "LogoToggle", "Textures/Decorate/LogoIcon", {0, -150});
    ctrl->decalCategoryToggle = ui::MakeCategoryToggle(bars.top, "DecalToggle", "Textures/Decorate/DecalIcon", {290, -150});
    // The lists open in one place, so one at a time: opening one closes the other.
    auto* group = bars.top->AddComponent<engine::ToggleGroup>();
    group->SetAllowSwitchOff(true);
    for (engine::Toggle* t : {ctrl->strawCategoryToggle, ctrl->logoCategoryToggle, ctrl->decalCategoryToggle})
        t->SetGroup(group);
    ctrl->strawCategoryToggle->AddListener([ctrl](bool b) { ctrl->OnStrawToggleChanged(b); });
    ctrl->logoCategoryToggle->AddListener([ctrl](bool b) { ctrl->OnLogoToggleChanged(b); });
    ctrl->decalCategoryToggle->AddListener([ctrl](bool b) { ctrl->OnDecalToggleChanged(b); });

    // Previous throws the decoration and the filling away: it keeps out of the top corners, where
    // the drink station's Previous and the cleaning game's Next, which lead here, are tapped.
    ui::MakeSettlingButton(bars.bottom, "PreviousButton", "Textures/UI/ButtonPrevious", {-600, 170}, {220, 220},
                           [ctrl] { ctrl->PreviousClick(); });
    ctrl->undoBtn = ui::MakeSettlingButton(bars.bottom, "UndoButton", "Textures/Decorate/UndoButton", {300, 170},
                                           {220, 220}, [ctrl] { ctrl->UndoClick(); });
    ui::MakeSettlingButton(bars.bottom, "DeleteButton", "Textures/Decorate/DeleteButton", {560, 170}, {220, 220},
                           [ctrl] { ctrl->CancelClick(); });

    roots.push_back(std::move(scene));
    roots.push_back(std::move(canvasRoot));
    return roots;
}

}  // namespace kivo
