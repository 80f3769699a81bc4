/*
 * Runs the station where a cup and a lid are chosen and painted. Awake registers the two lists and
 * lends the paint history to the root script, then Start hides the lists and fills them. A click
 * on an entry goes to the root script, which holds the choice, and Update polls that script to
 * bring in Next once both are set. Pointer events become paint calls according to the current
 * mode, brush and colour, which are public so that other code can set them. Scene pointers may be
 * null in most places, and the step concerned is then skipped.
 */
#include "stations/CupLidSelectController.h"

#include "drink/KivoRoot.h"
#include "platform/data/Translations.h"
#include "platform/scene/Engine.h"
#include "platform/services/Dialogs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "stations/CatalogLoader.h"
#include "stations/PaintCupController.h"
#include "support/AudioManager.h"
#include "support/StationSlides.h"
#include "support/UiActions.h"

namespace kivo {

void CupLidSelectController::Awake() {
    SceneController::Awake();
    // The root script gets a pointer to this station's own member, so strokes begun and undone
    // here concern the same history that the script sees.
    if (kivoRootScript) kivoRootScript->paintHistory = &history;
    // Add keeps the address of the position field, not its value, so that RaiseAll can write the
    // hidden place into it. Both lists must be added before Start calls RaiseAll, or they would
    // not be lifted.
    categoryPanels.Add(cupCategoryToggle, cupScrollViewTrans, origCupScrollViewPos);
    categoryPanels.Add(lidCategoryToggle, lidScrollViewTrans, origLidScrollViewPos);
}

void CupLidSelectController::Start() {
    // Must come before any toggle handler slides a list, since the slides start from the places
    // recorded here. On a canvas 2048 high, a list at y = 0 is lifted to 4096 and later opens by
    // sliding back to 0.
    categoryPanels.RaiseAll();
    LoadAllCups();
    LoadAllLids();
    currentPaintColor = {1, 0, 0, 0.5f};
    // Come back to with a cup and a lid chosen, the station opens as it was left.
    if (kivoRootScript && kivoRootScript->hasCupBeenSet() && kivoRootScript->hasLidBeenSet() && nextBtn) {
        PutInstructionAway(instructionImage ? &instructionImage->Owner() : nullptr);
        ShowNextInPlace(&nextBtn->Owner());
    }
    // Sets the button's state before the first Update, which then keeps it current.
    if (undoBtn) undoBtn->SetInteractable(history.CanUndo());
}

void CupLidSelectController::LoadAllCups() {
    CatalogLoader::Load(catalogs::cups, categoryItemPrefab, cupScrollContentTrans,
                        [this](const std::string& name) { OnItemClicked(name); });
}

void CupLidSelectController::LoadAllLids() {
    CatalogLoader::Load(catalogs::lids, categoryItemPrefab, lidScrollContentTrans,
                        [this](const std::string& name) { OnItemClicked(name); });
}

void CupLidSelectController::OnCupToggleChanged(bool b) {
    CategoryPanels::Slide(cupScrollViewTrans, origCupScrollViewPos, b);
}

void CupLidSelectController::OnLidToggleChanged(bool b) {
    CategoryPanels::Slide(lidScrollViewTrans, origLidScrollViewPos, b);
}

void CupLidSelectController::OnItemClicked(const std::string& itemName) {
    // Switching off a toggle that is on fires its handler, which slides the list away, so no slide
    // is started here. This happens even without a root script.
    categoryPanels.CloseAll();
    if (!kivoRootScript) return;
    // The kind is read from the name, with case counting and "Cup" tested first: a name holding
    // both words sets the cup. A name with neither closes the lists and changes nothing else, so
    // new definitions must keep to this naming.
    if (itemName.find("Cup") != std::string::npos)
        kivoRootScript->SetCup(itemName);
    else if (itemName.find("Lid") != std::string::npos)
        kivoRootScript->SetLid(itemName);
}

void CupLidSelectController::PaintCupClick() {
    PlayButtonSound();
    // Painting needs both parts, so with either missing the player gets a message and the popup is
    // not made.
    if (!kivoRootScript || !kivoRootScript->hasCupBeenSet() || !kivoRootScript->hasLidBeenSet()) {
        if (auto* dialogs = engine::Engine::Get().FindService<engine::Dialogs>())
            dialogs->ShowMessage(engine::Tr("Oops"), engine::Tr("You must select a cup and lid first!"),
                                 {{engine::Tr("Ok"), nullptr}});
        return;
    }
    if (!mainCanvas) return;
    engine::Element* popup = engine::Engine::Get().Instantiate(paintCupPopupPrefab, &mainCanvas->Owner(), false);
    if (!popup) return;
    popup->SetLocalPosition({0, 0, 0});
    // Gives the popup its way back to this station.
    if (auto* paint = popup->GetComponent<PaintCupController>()) paint->cupLidSelectCtrl = this;
}

void CupLidSelectController::OnPaintDown() {
    if (!kivoRootScript) return;
    // Each press begins a stroke for undo; a stamp is a stroke of one dab.
    history.BeginStroke();
    // Only a stamp paints on the press itself. Brush and eraser wait for OnPaintDrag, which in
    // turn ignores the stamp, so dragging a stamp adds no further dabs.
    if (currentPaintMode == PaintMode::Stamp) kivoRootScript->Paint(currentPaintBrush, currentPaintColor);
}

void CupLidSelectController::OnPaintDrag() {
    if (!kivoRootScript) return;
    if (currentPaintMode == PaintMode::Eraser)
        kivoRootScript->Paint(currentPaintBrush, engine::Color::Clear());
    else if (currentPaintMode == PaintMode::Brush)
        kivoRootScript->Paint(currentPaintBrush, currentPaintColor);
}

void CupLidSelectController::OnPaintUp() { history.EndStroke(); }

void CupLidSelectController::UndoClick() {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(AudioManager::kSoundUndoKey);
    history.Undo();
}

void CupLidSelectController::NextClick() {
    PlayButtonSound();
    // Paint is saved before the scene switch is requested; PreviousClick resets it at the same
    // point instead.
    if (kivoRootScript) kivoRootScript->SavePaintTextures();
    SwitchScene("FlavorFill");
}

void CupLidSelectController::PreviousClick() {
    PlayButtonSound();
    if (kivoRootScript) {
        kivoRootScript->SetCup("");
        kivoRootScript->SetLid("");
        kivoRootScript->ResetLastPaintTextures();
    }
    SwitchScene("MainMenu");
}

void CupLidSelectController::BackAction() {
    // Back undoes the nearest thing first. With a list open and the brush set, the first press
    // closes the list, the second calls PaintCupClick, and only with no paint mode set does back
    // leave the station.
    if (categoryPanels.CloseOnBack()) return;
    if (currentPaintMode != PaintMode::None)
        PaintCupClick();
    else
        PreviousClick();
}

void CupLidSelectController::Update() {
    RunBackKeyRule();
    // Checked every frame, because the choice is held by the root script. The test for an inactive
    // Next keeps the slide from starting again once the button is showing, including when Start
    // has already put it in place.
    if (kivoRootScript && kivoRootScript->hasCupBeenSet() && kivoRootScript->hasLidBeenSet() && nextBtn &&
        !nextBtn->Owner().ActiveInHierarchy()) {
        SlideAwayInstruction(instructionImage ? &instructionImage->Owner() : nullptr);
        SlideInNext(&nextBtn->Owner());
    }
    if (undoBtn) undoBtn->SetInteractable(history.CanUndo());
    ShowTool();
}

void CupLidSelectController::ShowTool() {
    if (!toolBadge) return;
    const bool on = currentPaintMode != PaintMode::None;
    // Touches the active state only when it differs, as this runs every frame.
    if (toolBadge->ActiveSelf() != on) toolBadge->SetActive(on);
    if (!on) return;
    const bool erasing = currentPaintMode == PaintMode::Eraser;
    if (toolBadgeImage)
        toolBadgeImage->SetTexture(erasing ? eraserToolTex
                                   : currentPaintMode == PaintMode::Stamp ? stampToolTex
                                                                          : brushToolTex);
    // The eraser takes paint away: its ring is plain white.
    if (toolBadgeColorImage)
        toolBadgeColorImage->SetColor(erasing ? engine::Color::White()
                                              : engine::Color{currentPaintColor.r, currentPaintColor.g, currentPaintColor.b, 1});
}

}  // namespace kivo
