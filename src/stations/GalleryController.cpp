#include "stations/GalleryController.h"

#include <algorithm>
#include <cmath>

#include "app/DrinkGallery.h"
#include "app/KeptDrink.h"
#include "drink/KivoRoot.h"
#include "platform/data/RasterSlot.h"
#include "platform/scene/Engine.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollList.h"
#include "stations/DrinkController.h"
#include "support/AudioManager.h"
#include "support/ParentalGateController.h"
#include "support/UiActions.h"

namespace kivo {

namespace {
constexpr float tileInset = 30;
constexpr float tileShelf = 84;
}  // namespace

void GalleryController::BuildTiles() {
    if (!gridContent) return;
    auto& eng = engine::Engine::Get();
    for (Tile& tile : tiles) LetGo(tile);
    tiles.clear();
    // Gone from the layout at once; removed at the end of the frame.
    if (gridContent->IsLive())
        for (const auto& child : gridContent->Children()) {
            child->SetActive(false);
            eng.Destroy(child.get());
        }

    const auto& entries = DrinkGallery::Current().Entries();
    tiles.reserve(entries.size());
    for (const DrinkGallery::Entry& entry : entries) {
        // Named by place, newest first: "Drink0" is the drink made last.
        engine::Element* cell = gridContent->CreateChild("Drink" + std::to_string(tiles.size()));
        cell->SetSize(cellSize);
        auto* card = cell->AddComponent<engine::Image>();
        card->SetTexture(eng.Res().LoadTexture("Textures/Gallery/Tile"));
        card->SetReceivesTouches(true);
        auto* button = cell->AddComponent<engine::Button>();
        button->SetTargetGraphic(card);
        button->SetPressedScale(0.94f);
        button->SetWaitsToSettle(true);  // the second tap of a double tap on the menu's button opens nothing
        button->AddListener([this, id = entry.id] { DrinkClick(id); });
        // The drink stands on the tile's shelf.
        engine::Element* area = cell->CreateChild("Picture");
        area->Stretch();
        area->SetSizeDelta({-2 * tileInset, -(tileInset + tileShelf)});
        area->SetAnchoredPosition({0, (tileShelf - tileInset) / 2});
        auto* picture = area->AddComponent<engine::Image>();
        picture->SetReceivesTouches(false);
        picture->SetEnabled(false);  // until its thumbnail has come
        auto* fitter = area->AddComponent<engine::AspectRatioFitter>();
        fitter->SetAspectRatio(static_cast<float>(DrinkGallery::thumbnailWidth) / DrinkGallery::thumbnailHeight);
        fitter->SetMode(engine::AspectRatioFitter::Mode::FitInParent);
        tiles.push_back({entry.id, entry.thumbnail, picture, nullptr});
    }
    // The first screen's thumbnails are asked for now: a gallery built ahead has them made when
    // it opens, and one built on the tap shows them in its first picture.
    const size_t first = std::min(tiles.size(), static_cast<size_t>(firstThumbnails));
    for (size_t i = 0; i < first; ++i) {
        Hold(tiles[i]);
        if (tiles[i].held) {
            tiles[i].picture->SetTexture(tiles[i].held);
            tiles[i].picture->SetEnabled(true);
        }
    }
    ShowGridOrShelf();
}

void GalleryController::ShowGridOrShelf() {
    const bool any = !tiles.empty();
    if (gridArea) gridArea->SetActive(any && !IsViewing());
    if (emptyShelf) emptyShelf->SetActive(!any && !IsViewing());
    // Undo belongs to the grid: the drink shown has nothing to undo.
    if (undoBtn) undoBtn->SetActive(!IsViewing() && DrinkGallery::Current().CanUndo());
}

int GalleryController::HeldThumbnails() const {
    return static_cast<int>(std::count_if(tiles.begin(), tiles.end(), [](const Tile& t) { return t.held != nullptr; }));
}

void GalleryController::Hold(Tile& tile) {
    if (tile.held) return;
    tile.held = engine::Engine::Get().Res().LoadPictureFile(tile.thumbnailFile);
}

void GalleryController::LetGo(Tile& tile) {
    if (!tile.held) return;
    if (tile.picture) {
        tile.picture->SetTexture(nullptr);
        tile.picture->SetEnabled(false);
    }
    tile.held.reset();
    engine::Engine::Get().Res().Release(tile.thumbnailFile);
}

void GalleryController::Start() {
    if (viewer) viewer->SetActive(false);
    ShowGridOrShelf();
}

void GalleryController::Update() {
    RunBackKeyRule();
    if (!IsViewing()) HoldThumbnails();
}

void GalleryController::HoldThumbnails() {
    if (!scrollList || tiles.empty()) return;
    engine::Element* viewport = scrollList->Viewport();
    if (!viewport) return;
    // How far the grid has been scrolled down, in the viewport's units, and the rows that shows.
    const engine::Rect view = viewport->LocalRect();
    const engine::Rect content = scrollList->ContentBounds();
    const float scrolled = content.YMax() - view.YMax();
    const float pitch = cellSize.y + spacing;
    const int firstRow = static_cast<int>(std::floor(scrolled / pitch)) - spareRows;
    const int lastRow = static_cast<int>(std::floor((scrolled + view.height) / pitch)) + spareRows;
    for (size_t i = 0; i < tiles.size(); ++i) {
        Tile& tile = tiles[i];
        const int row = static_cast<int>(i) / columns;
        if (row < firstRow || row > lastRow) {
            LetGo(tile);
            continue;
        }
        Hold(tile);
        // Shown once the workers have made it, so that no frame waits for a thumbnail.
        if (tile.held && !tile.picture->Enabled()) {
            const auto& slot = tile.held->Slot();
            if (!slot || slot->Deliveries() > 0 || !slot->Expecting()) {
                tile.picture->SetTexture(tile.held);
                tile.picture->SetEnabled(true);
            }
        }
    }
}

void GalleryController::OnDestroy() {
    DrinkGallery::Current().FinishDeletion();
    for (Tile& tile : tiles) LetGo(tile);
}

void GalleryController::BackClick() {
    PlayButtonSound();
    if (IsViewing()) {
        CloseViewer();
        return;
    }
    SwitchScene("MainMenu");
}

void GalleryController::PlayClick() {
    PlayButtonSound();
    SwitchScene("CupLidSelect");
}

void GalleryController::DrinkClick(const std::string& id) {
    PlayButtonSound();
    if (IsViewing() || !viewer || !kivoParentTrans) return;
    std::optional<KeptDrink> drink = DrinkGallery::Current().Read(id);
    if (!drink) return;
    auto& eng = engine::Engine::Get();
    drink->LeaveOutMissing(eng.Res());
    drink->ToMemory();
    viewedId = id;
    viewer->SetActive(true);
    viewedDrink = eng.Instantiate(kivoRootPrefabPath, kivoParentTrans, false);
    kivoRootScript = viewedDrink ? viewedDrink->GetComponent<KivoRoot>() : nullptr;
    ShowGridOrShelf();
}

void GalleryController::CloseViewer() {
    auto& eng = engine::Engine::Get();
    if (viewedDrink) eng.Destroy(viewedDrink);
    viewedDrink = nullptr;
    kivoRootScript = nullptr;
    viewedId.clear();
    // The drink memory is empty again, as the menu leaves it.
    KivoRoot::ResetDrinkMemory();
    if (viewer) viewer->SetActive(false);
    ShowGridOrShelf();
}

void GalleryController::DrinkAgainClick() {
    PlayButtonSound();
    if (!IsViewing()) return;
    // The drink memory holds this drink; reaching the drink station with it keeps no copy.
    DrinkGallery::TakenFromGallery(KeptDrink::FromMemory());
    SwitchScene("Drink");
}

void GalleryController::CameraClick() {
    PlayButtonSound();
    if (!kivoRootScript) return;
    PlayGameSound(AudioManager::kSoundShutterKey);
    lastPicturePath = DrinkController::SaveDrinkPicture(*kivoRootScript);
    if (!lastPicturePath.empty()) CameraFlash(flashImage, DrinkController::flashDuration);
}

void GalleryController::DeleteClick() {
    PlayButtonSound();
    if (!IsViewing()) return;
    // Only a grown-up deletes, whatever the gate's setting for links.
    ParentalGateController::Guard(
        [this, id = viewedId] {
            if (viewedId != id) return;
            DrinkGallery::Current().Delete(id);
            CloseViewer();
            BuildTiles();
        },
        true);
}

void GalleryController::UndoClick() {
    PlayButtonSound();
    DrinkGallery::Current().Undo();
    BuildTiles();
}

}  // namespace kivo
