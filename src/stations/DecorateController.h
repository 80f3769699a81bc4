#pragma once
#include <string>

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
// pinched and turned on the drink, undone one by one or all cleared. Next appears once the drink
// has a straw.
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

    CategoryPanels categoryPanels;
};

}  // namespace kivo
