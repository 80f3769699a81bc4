#pragma once
#include <string>

#include "app/SceneController.h"
#include "platform/data/Texture.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/scene/ObjectTemplate.h"
#include "stations/CatalogLoader.h"

namespace engine {
class Button;
class Image;
class Text;
class TextureImage;
}  // namespace engine

namespace kivo {

// The flavour fill station: the player picks a stock flavour from the list or mixes one in the
// custom flavour popup, and holds the slush machine's handle fully down to pour layer after layer
// into the cup until it is full; then Next slides in.
class FlavorFillController : public SceneController {
public:
    static constexpr const char* flavorDefinitionsPath = "Definitions/FlavorDefinitions";
    // The handle turns half a degree per pixel dragged, down to the full pull.
    static constexpr float handleDegreesPerPixel = 0.5f;
    static constexpr float handleFullPull = -30;
    static constexpr float streamSpeed = 400;
    static constexpr float streamWrapBelow = -365;
    static constexpr float streamPeriod = 375;
    static constexpr engine::Vec3 streamAwayPos{0, -765, 0};
    static constexpr float machineStopDuration = 0.5f;

    void PreviousClick();
    void NextClick();
    void FlavorClick();
    void OnMyFlavorItemClicked();
    void MachineHandleBeginDrag();
    void MachineHandleDrag();
    void MachineHandleEndDrag();
    // A press on the handle before any flavour is chosen: it wobbles against its stop and says so.
    void MachineHandleDown();
    // Makes this the current flavour: t shows on the category button (tinted with c for a named
    // custom flavour), c tints the machine and every layer poured from now on.
    void ChangeFlavor(engine::TexturePtr t, engine::Color c, const std::string& myFlavorText);

    // Scene-configured.
    engine::ObjectTemplate categoryItemPrefab;
    engine::ObjectTemplate myFlavorPopupPrefab;
    engine::Button* nextBtn = nullptr;
    engine::Image* instructionImage = nullptr;
    engine::Image* machineFlavorImage = nullptr;
    engine::Image* machineHandleImage = nullptr;
    engine::Image* machineStreamBaseImage = nullptr;
    engine::Image* machineStreamDupeImage = nullptr;
    engine::TextureImage* flavorCategoryButton = nullptr;
    engine::Text* flavorNameText = nullptr;
    engine::Element* flavorScrollContentTrans = nullptr;
    engine::Element* flavorScrollViewTrans = nullptr;
    // Draws the eye to the flavour button until a flavour is chosen.
    engine::Component* flavorInvite = nullptr;

    engine::Vec3 origFlavorScrollViewPos;
    bool isFlavorScrollVisible = false;
    FlavorColorTable flavorNameToColorDict;
    float machineHandleBeginDragPosY = 0;
    bool hasFlavorBeenSelected = false;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void BackAction() override;

private:
    void LoadAllFlavors();
    void OnItemClicked(const std::string& itemName);
    void EndFillAnimation();
    // The handle stands at its full pull: exactly 330 degrees as read back.
    bool shouldKivoBeFilled() const;
    // The guard of the three handle operations.
    bool HandleReacts() const;
    float PointerY() const;
    engine::Routine WobbleHandle();
    bool isWobbling = false;
    static constexpr float wobbleDegrees = 6;
    static constexpr float wobbleStepSeconds = 0.08f;
};

}  // namespace kivo
