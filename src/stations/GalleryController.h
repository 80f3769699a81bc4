#pragma once
#include <string>
#include <vector>

#include "app/SceneController.h"
#include "platform/data/Texture.h"
#include "platform/math/Vec2.h"

namespace engine {
class Graphic;
class Image;
class ScrollList;
}  // namespace engine

namespace kivo {

// The gallery of the child's drinks: a grid of thumbnails, newest first, that scrolls; a tap
// shows a drink big, as it was made, to be drunk again or photographed; a grown-up may delete
// one behind the parental gate, and bring the last one back until the gallery is left. Only the
// thumbnails near the screen are held; the others are let go as they scroll away.
class GalleryController : public SceneController {
public:
    static constexpr int columns = 3;
    static constexpr engine::Vec2 cellSize{420, 540};
    static constexpr float spacing = 48;
    // Rows above and below the screen whose thumbnails are held, so a scroll shows them at once.
    static constexpr int spareRows = 1;
    // Thumbnails the scene asks for when it is built, so that a gallery built ahead opens whole.
    static constexpr int firstThumbnails = 15;

    void BackClick();
    void PlayClick();
    void DrinkClick(const std::string& id);
    void DrinkAgainClick();
    void CameraClick();
    void DeleteClick();
    void UndoClick();

    // Makes a tile for every kept drink (again after a deletion or its undoing).
    void BuildTiles();
    bool IsViewing() const { return !viewedId.empty(); }
    const std::string& ViewedId() const { return viewedId; }
    // Thumbnails held now (on screen or next to it).
    int HeldThumbnails() const;

    // Scene-configured.
    engine::ScrollList* scrollList = nullptr;
    engine::Element* gridContent = nullptr;
    engine::Element* gridArea = nullptr;
    engine::Element* emptyShelf = nullptr;
    engine::Element* viewer = nullptr;
    engine::Element* undoBtn = nullptr;
    engine::Graphic* flashImage = nullptr;
    std::string lastPicturePath;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void BackAction() override { BackClick(); }

private:
    struct Tile {
        std::string id;
        std::string thumbnailFile;
        engine::Image* picture = nullptr;
        engine::TexturePtr held;
    };
    void ShowGridOrShelf();
    void CloseViewer();
    void HoldThumbnails();
    void Hold(Tile& tile);
    void LetGo(Tile& tile);

    std::vector<Tile> tiles;
    std::string viewedId;
    engine::Element* viewedDrink = nullptr;
};

}  // namespace kivo
