#include "stations/DecorateController.h"

#include <string_view>

#include "drink/KivoRoot.h"
#include "platform/scene/Element.h"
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

void DecorateController::OnItemClicked(const std::string& itemName) {
    categoryPanels.CloseAll();
    if (!kivoRootScript) return;
    // The kind is in the name; the first match wins.
    if (itemName.find("Straw") != std::string::npos)
        kivoRootScript->SetStraw(itemName);
    else if (itemName.find("Logo") != std::string::npos)
        kivoRootScript->SetLogo(itemName);
    else if (itemName.find("Decal") != std::string::npos)
        kivoRootScript->AddDecal(itemName, kivoRootScript->FreeDecalSpot(), {0, 0, 0}, {0, 0, 0});
}

void DecorateController::UndoClick() {
    Play(AudioManager::kSoundUndoKey);
    if (kivoRootScript) kivoRootScript->RemovePriorDecal();
}

void DecorateController::CancelClick() {
    Play(AudioManager::kSoundDeleteKey);
    if (kivoRootScript) kivoRootScript->RemoveAllDecals(false);
}

void DecorateController::NextClick() {
    PlayButtonSound();
    if (kivoRootScript) kivoRootScript->UpdateLastDecalData();
    SwitchScene("Drink");
}

void DecorateController::PreviousClick() {
    PlayButtonSound();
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
    if (kivoRootScript && kivoRootScript->hasStrawBeenSet() && nextBtn && !nextBtn->ActiveInHierarchy())
        SlideInNext(nextBtn);
}

}  // namespace kivo
