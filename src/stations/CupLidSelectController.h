#pragma once
#include <string>

#include "app/SceneController.h"
#include "drink/PaintHistory.h"
#include "stations/CategoryPanels.h"
#include "platform/data/Texture.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/scene/ObjectTemplate.h"

namespace engine {
class Button;
class Element;
class Image;
class Toggle;
}  // namespace engine

namespace kivo {

// The cup and lid station: a cup and a lid picked from two sliding lists, painting on them
// with the tool the paint popup chooses, strokes taken back by the undo button, and Next once
// both are chosen.
class CupLidSelectController : public SceneController {
public:
    static constexpr const char* cupDefinitionsPath = "Definitions/CupDefinitions";
    static constexpr const char* lidDefinitionsPath = "Definitions/LidDefinitions";

    enum class PaintMode { None = 0, Brush = 1, Stamp = 2, Eraser = 3 };

    void PreviousClick();
    void NextClick();
    void PaintCupClick();
    void UndoClick();
    void OnCupToggleChanged(bool b);
    void OnLidToggleChanged(bool b);
    void OnPaintDown();
    void OnPaintDrag();
    // The pointer left the painting area's press: the stroke that it painted is complete.
    void OnPaintUp();

    // Scene-configured.
    engine::ObjectTemplate categoryItemPrefab;
    engine::ObjectTemplate paintCupPopupPrefab;
    engine::Button* nextBtn = nullptr;
    engine::Image* instructionImage = nullptr;
    engine::Toggle* cupCategoryToggle = nullptr;
    engine::Toggle* lidCategoryToggle = nullptr;
    engine::Element* cupScrollContentTrans = nullptr;
    engine::Element* lidScrollContentTrans = nullptr;
    engine::Element* cupScrollViewTrans = nullptr;
    engine::Element* lidScrollViewTrans = nullptr;
    engine::Button* undoBtn = nullptr;
    // On the paint button while a paint mode is set: the tool's picture in a ring of the paint's
    // colour, so the player sees that touching the drink paints, and with what.
    engine::Element* toolBadge = nullptr;
    engine::Image* toolBadgeImage = nullptr;
    engine::Image* toolBadgeColorImage = nullptr;
    engine::TexturePtr brushToolTex;
    engine::TexturePtr stampToolTex;
    engine::TexturePtr eraserToolTex;

    engine::Vec3 origCupScrollViewPos;
    engine::Vec3 origLidScrollViewPos;

    PaintMode currentPaintMode = PaintMode::None;
    engine::TexturePtr currentPaintBrush;
    engine::Color currentPaintColor{1, 0, 0, 0.5f};

    const PaintHistory& paintHistory() const { return history; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void BackAction() override;

private:
    void LoadAllCups();
    void LoadAllLids();
    void OnItemClicked(const std::string& itemName);
    void ShowTool();

    PaintHistory history;
    CategoryPanels categoryPanels;
};

}  // namespace kivo
