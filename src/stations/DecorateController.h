#pragma once
#include <string>
#include <vector>

#include "app/SceneController.h"
#include "platform/math/Vec3.h"
#include "platform/scene/ObjectTemplate.h"
#include "stations/CategoryPanels.h"

namespace engine {
class Button;
class Element;
class Toggle;
}  // namespace engine

namespace kivo {

// The decorate station: straw, logo and stickers from three sliding lists; stickers are dragged,
// pinched and turned on the drink, undone one by one or all cleared; Undo after a clear brings
// every cleared sticker back. Next appears once the drink has a straw.
class DecorateController : public SceneController {
public:
    static constexpr const char* strawDefinitionsPath = "Definitions/StrawDefinitions";
    static constexpr const char* logoDefinitionsPath = "Definitions/LogoDefinitions";
    static constexpr const char* decalDefinitionsPath = "Definitions/DecalDefinitions";

    void OnStrawToggleChanged(bool b);
    void OnLogoToggleChanged(bool b);
    void OnDecalToggleChanged(bool b);
    void UndoClick();
    void CancelClick();
    void PreviousClick();
    void NextClick();

    // Scene-configured.
    engine::ObjectTemplate categoryItemPrefab;
    engine::Element* nextBtn = nullptr;
    engine::Button* undoBtn = nullptr;  // greyed while there is nothing to undo
    engine::Toggle* strawCategoryToggle = nullptr;
    engine::Toggle* logoCategoryToggle = nullptr;
    engine::Toggle* decalCategoryToggle = nullptr;
    engine::Element* strawScrollContentTrans = nullptr;
    engine::Element* logoScrollContentTrans = nullptr;
    engine::Element* decalScrollContentTrans = nullptr;
    engine::Element* strawScrollViewTrans = nullptr;
    engine::Element* logoScrollViewTrans = nullptr;
    engine::Element* decalScrollViewTrans = nullptr;

    // The panels' hidden places, recorded when the scene starts.
    engine::Vec3 origStrawScrollViewPos;
    engine::Vec3 origLogoScrollViewPos;
    engine::Vec3 origDecalScrollViewPos;

protected:
    // The lists are built in the creation step, so that the first frame drawn already has them
    // closed.
    void Awake() override;
    void Update() override;
    void BackAction() override;

private:
    void LoadAllStraws();
    void LoadAllLogos();
    void LoadAllDecals();
    void OnItemClicked(const std::string& itemName);
    bool CanUndo() const;

    struct DecalState {
        std::string name;
        engine::Vec3 position, rotation, scale;
    };
    // The station's own steps, newest last: an added sticker (nothing kept) or a clear (what it
    // removed). Stickers the drink came with are undone one by one as the newest.
    std::vector<std::vector<DecalState>> undoSteps;

    CategoryPanels categoryPanels;
};

}  // namespace kivo
