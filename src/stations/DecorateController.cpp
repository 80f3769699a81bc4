/*
 * Dresses the drink from three sliding lists whose entries all report to one click handler, which
 * passes the choice on to kivoRootScript. Sticker changes are also recorded in undoSteps: an added
 * sticker pushes an empty step, a clear pushes the state of what it removed, and Undo reads the
 * newest step to tell which of the two to reverse. Update keeps the Undo and Next buttons in line
 * with the drink. Leaving backward resets decoration and filling, while leaving forward keeps
 * them.
 */
#include "stations/DecorateController.h"

#include <string_view>

#include "drink/KivoRoot.h"
#include "platform/scene/Element.h"
#include "platform/ui/Button.h"
#include "stations/CatalogLoader.h"
#include "support/AudioManager.h"
#include "support/StationSlides.h"
#include "support/UiActions.h"

namespace kivo {

namespace {
// The lists are read through the shared catalogs; their paths are this station's constants.
static_assert(std::string_view(catalogs::straws.definitionsPath) == DecorateController::strawDefinitionsPath);
static_assert(std::string_view(catalogs::logos.definitionsPath) == DecorateController::logoDefinitionsPath);
static_assert(std::string_view(catalogs::decals.definitionsPath) == DecorateController::decalDefinitionsPath);

void Play(const char* clipName) {
    if (auto* audio = AudioManager::instance()) audio->PlaySound(clipName);
}
}  // namespace

void DecorateController::Awake() {
    SceneController::Awake();
    categoryPanels.Add(strawCategoryToggle, strawScrollViewTrans, origStrawScrollViewPos);
    categoryPanels.Add(logoCategoryToggle, logoScrollViewTrans, origLogoScrollViewPos);
    categoryPanels.Add(decalCategoryToggle, decalScrollViewTrans, origDecalScrollViewPos);
    categoryPanels.RaiseAll();
    LoadAllStraws();
    LoadAllLogos();
    LoadAllDecals();
    if (kivoRootScript) kivoRootScript->EnableAllDecals(true);
    // Come back to with a straw chosen, the station opens as it was left.
    if (kivoRootScript && kivoRootScript->hasStrawBeenSet()) ShowNextInPlace(nextBtn);
    if (undoBtn) undoBtn->SetInteractable(CanUndo());
}

void DecorateController::LoadAllStraws() {
    CatalogLoader::Load(catalogs::straws, categoryItemPrefab, strawScrollContentTrans,
                        [this](const std::string& name) { OnItemClicked(name); });
}

void DecorateController::LoadAllLogos() {
    CatalogLoader::Load(catalogs::logos, categoryItemPrefab, logoScrollContentTrans,
                        [this](const std::string& name) { OnItemClicked(name); });
}

void DecorateController::LoadAllDecals() {
    CatalogLoader::Load(catalogs::decals, categoryItemPrefab, decalScrollContentTrans,
                        [this](const std::string& name) { OnItemClicked(name); });
}

void DecorateController::OnStrawToggleChanged(bool b) {
    CategoryPanels::Slide(strawScrollViewTrans, origStrawScrollViewPos, b);
}

void DecorateController::OnLogoToggleChanged(bool b) {
    CategoryPanels::Slide(logoScrollViewTrans, origLogoScrollViewPos, b);
}

void DecorateController::OnDecalToggleChanged(bool b) {
    CategoryPanels::Slide(decalScrollViewTrans, origDecalScrollViewPos, b);
}

// Matching is case-sensitive, and a name with none of the three words changes nothing. Straw and
// logo record no step, so Undo works on stickers alone.
void DecorateController::OnItemClicked(const std::string& itemName) {
    categoryPanels.CloseAll();
    if (!kivoRootScript) return;
    // The kind is in the name; the first match wins.
    if (itemName.find("Straw") != std::string::npos)
        kivoRootScript->SetStraw(itemName);
    else if (itemName.find("Logo") != std::string::npos)
        kivoRootScript->SetLogo(itemName);
    else if (itemName.find("Decal") != std::string::npos) {
        // AddDecal may leave the count as it was. Going from 2 to 3 records a step; staying at 2
        // records none, or Undo would later take off an older sticker for it.
        const int before = kivoRootScript->DecalCount();
        kivoRootScript->AddDecal(itemName, kivoRootScript->FreeDecalSpot(itemName), {0, 0, 0}, {0, 0, 0});
        if (kivoRootScript->DecalCount() > before) undoSteps.emplace_back();
    }
}

bool DecorateController::CanUndo() const {
    // Both halves count: stickers the drink came with have no step, and after a clear the count is
    // 0 while its step waits.
    return kivoRootScript && (kivoRootScript->DecalCount() > 0 || !undoSteps.empty());
}

void DecorateController::UndoClick() {
    if (!CanUndo()) return;
    Play(AudioManager::kSoundUndoKey);
    // back() on an empty vector is undefined, so empty() is asked first. With 2 stickers from
    // before and 1 added here, the first undo pops the empty step and later ones find none, yet
    // each takes a sticker off.
    if (undoSteps.empty() || undoSteps.back().empty()) {
        if (!undoSteps.empty()) undoSteps.pop_back();
        kivoRootScript->RemovePriorDecal();
        return;
    }
    // A clear is undone whole: every sticker it took comes back where it was, in its order.
    const std::vector<DecalState> cleared = std::move(undoSteps.back());
    undoSteps.pop_back();
    // No step is pushed here, because the restored stickers' own steps still lie below: add, add,
    // clear, undo leaves two empty steps for two stickers.
    for (const DecalState& d : cleared) kivoRootScript->AddDecal(d.name, d.position, d.rotation, d.scale);
}

void DecorateController::CancelClick() {
    Play(AudioManager::kSoundDeleteKey);
    if (!kivoRootScript) return;
    // Filled before RemoveAllDecals, while the stickers can still be read. If it stays empty no
    // step is pushed, since UndoClick would take an empty step for an added sticker.
    std::vector<DecalState> cleared;
    for (const auto& child : kivoRootScript->decalRootTrans->Children())
        if (!child->IsPendingDestroy())
            cleared.push_back({child->Name(), child->LocalPosition(), child->LocalEulerAngles(), child->LocalScale()});
    kivoRootScript->RemoveAllDecals(false);
    // Undo then brings back what this took; the steps before it stay undoable after that.
    if (!cleared.empty()) undoSteps.push_back(std::move(cleared));
}

void DecorateController::NextClick() {
    PlayButtonSound();
    if (kivoRootScript) kivoRootScript->UpdateLastDecalData();
    SwitchScene("Drink");
}

void DecorateController::PreviousClick() {
    PlayButtonSound();
    // Static, so it runs even without a drink; the resets below need one.
    KivoRoot::ResetLastFillingData();
    if (kivoRootScript) {
        kivoRootScript->SetStraw("");
        kivoRootScript->SetLogo("");
        kivoRootScript->RemoveAllDecals(true);
    }
    SwitchScene("FlavorFill");
}

void DecorateController::BackAction() {
    // Open lists close first.
    if (categoryPanels.CloseOnBack()) return;
    PreviousClick();
}

void DecorateController::Update() {
    RunBackKeyRule();
    if (undoBtn) undoBtn->SetInteractable(CanUndo());
    // The slide is asked for only while Next is inactive; Awake has already placed it for a drink
    // that came with a straw.
    if (kivoRootScript && kivoRootScript->hasStrawBeenSet() && nextBtn && !nextBtn->ActiveInHierarchy())
        SlideInNext(nextBtn);
}

}  // namespace kivo
