/*
 * Pours a chosen flavour into the cup while the machine's handle is held at full pull. Stock and
 * custom flavours both arrive through ChangeFlavor, which sets the flag that the handle and Update
 * wait for. The drag methods only turn the handle; Update reads its angle back every frame, moves
 * the stream and starts the next layer once the previous one is done. When the cup is full, the
 * machine is stopped, the instruction leaves and the Next button slides in.
 */
#include "stations/FlavorFillController.h"

#include <algorithm>

#include "drink/KivoRoot.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/time/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextureImage.h"
#include "stations/CategoryPanels.h"
#include "stations/MyFlavorController.h"
#include "support/AudioManager.h"
#include "support/StationSlides.h"
#include "support/UiActions.h"

namespace kivo {

namespace {
void PlayMusic(const char* clip) {
    if (auto* audio = AudioManager::instance()) audio->PlayMusic(clip, true);
}
}  // namespace

void FlavorFillController::Awake() {
    SceneController::Awake();
    PlayMusic(AudioManager::kMusicMachineOffLoopKey);
    // Every later flip of the panel is given this position, so it has to be read before the first
    // one.
    if (flavorScrollViewTrans) origFlavorScrollViewPos = flavorScrollViewTrans->LocalPosition();
    LoadAllFlavors();
}

void FlavorFillController::LoadAllFlavors() {
    // The loader gets the address of the colour table that OnItemClicked later searches by item
    // name.
    CatalogLoader::Load(catalogs::flavors, categoryItemPrefab, flavorScrollContentTrans,
                        [this](const std::string& name) { OnItemClicked(name); }, &flavorNameToColorDict);
}

void FlavorFillController::OnDestroy() {
    if (auto* audio = AudioManager::instance()) audio->StopCurrentMusic();
}

void FlavorFillController::FlavorClick() {
    CategoryPanels::FlipFlavorPanel(flavorScrollViewTrans, origFlavorScrollViewPos, isFlavorScrollVisible);
}

void FlavorFillController::OnItemClicked(const std::string& itemName) {
    FlavorClick();
    engine::TexturePtr t = engine::Engine::Get().Res().LoadTexture(catalogs::flavors.thumbnailPrefix + itemName);
    auto it = flavorNameToColorDict.find(itemName);
    // A flavour without an entry in the table pours white.
    ChangeFlavor(t, it != flavorNameToColorDict.end() ? it->second : engine::Color::White(), "");
}

void FlavorFillController::OnMyFlavorItemClicked() {
    FlavorClick();
    if (!mainCanvas) return;
    engine::Element* popup = engine::Engine::Get().Instantiate(myFlavorPopupPrefab, &mainCanvas->Owner(), false);
    if (!popup) return;
    popup->SetLocalPosition({0, 0, 0});
    // The popup calls ChangeFlavor through this pointer when its close button is used; until then
    // the current flavour stays.
    if (auto* myFlavor = popup->GetComponent<MyFlavorController>()) myFlavor->flavorFillCtrl = this;
}

void FlavorFillController::ChangeFlavor(engine::TexturePtr t, engine::Color c, const std::string& myFlavorText) {
    hasFlavorBeenSelected = true;
    if (flavorInvite) flavorInvite->SetEnabled(false);
    flavorCategoryButton->SetTexture(std::move(t));
    // A white tint leaves the picture's own colours as they are, which suits a flavour without a
    // name. The machine and stream below take c either way.
    flavorCategoryButton->SetColor(myFlavorText.empty() ? engine::Color::White() : c);
    flavorNameText->SetText(myFlavorText);
    machineFlavorImage->SetColor(c);
    machineStreamBaseImage->SetColor(c);
    machineStreamDupeImage->SetColor(c);
}

bool FlavorFillController::HandleReacts() const {
    return hasFlavorBeenSelected && kivoRootScript && !kivoRootScript->isFull();
}

float FlavorFillController::PointerY() const {
    auto* input = engine::Engine::Get().FindService<engine::Input>();
    return input ? input->PointerPosition().y : 0;
}

void FlavorFillController::MachineHandleBeginDrag() {
    if (!HandleReacts()) return;
    PlayMusic(AudioManager::kMusicMachineOnLoopKey);
    if (auto* audio = AudioManager::instance()) audio->PlaySound(AudioManager::kSoundMachineLeverKey);
    machineHandleBeginDragPosY = PointerY();
}

void FlavorFillController::MachineHandleDown() {
    // isWobbling keeps a second press from starting another routine on the same handle.
    if (hasFlavorBeenSelected || isWobbling || !kivoRootScript || kivoRootScript->isFull()) return;
    if (auto* audio = AudioManager::instance()) audio->PlaySound(AudioManager::kSoundHandleLockedKey);
    StartRoutine(WobbleHandle());
}

engine::Routine FlavorFillController::WobbleHandle() {
    isWobbling = true;
    engine::Element& handle = machineHandleImage->Owner();
    auto& tweens = engine::Engine::Get().Tweens();
    // Swings to -6, 3.6, -1.8 and back to 0 degrees, 0.08 seconds each, so the handle ends at rest
    // after about a third of a second.
    for (float angle : {-wobbleDegrees, wobbleDegrees * 0.6f, -wobbleDegrees * 0.3f, 0.0f})
        co_await engine::WaitTween{tweens.LocalRotate(handle, {0, 0, angle}, wobbleStepSeconds)};
    isWobbling = false;
}

void FlavorFillController::MachineHandleDrag() {
    if (!HandleReacts()) return;
    // Measured from where the drag began: 40 pixels down give -20 degrees, 60 or more stay at -30,
    // and dragging above the start stays at 0.
    const float angle = std::clamp((PointerY() - machineHandleBeginDragPosY) * handleDegreesPerPixel, handleFullPull, 0.0f);
    machineHandleImage->Owner().SetLocalEulerAngles({0, 0, angle});
}

void FlavorFillController::MachineHandleEndDrag() {
    // If the cup became full during the drag, Update has already stopped the machine and nothing
    // is left to do here.
    if (!HandleReacts()) return;
    EndFillAnimation();
}

bool FlavorFillController::shouldKivoBeFilled() const {
    // The exact comparison works because the drag clamps to the full pull itself. A pull of 59
    // pixels gives -29.5 degrees and does not pour.
    return machineHandleImage->Owner().LocalEulerAngles().z == 360 + handleFullPull;
}

void FlavorFillController::EndFillAnimation() {
    PlayMusic(AudioManager::kMusicMachineOffLoopKey);
    auto& tweens = engine::Engine::Get().Tweens();
    tweens.LocalRotate(machineHandleImage->Owner(), {0, 0, 0}, machineStopDuration);
    tweens.LocalMove(machineStreamBaseImage->Owner(), streamAwayPos, machineStopDuration);
}

void FlavorFillController::BackAction() {
    if (isFlavorScrollVisible)
        FlavorClick();
    else
        PreviousClick();
}

void FlavorFillController::Update() {
    RunBackKeyRule();
    if (!hasFlavorBeenSelected || !shouldKivoBeFilled() || !kivoRootScript || kivoRootScript->isFull()) return;
    engine::Element& stream = machineStreamBaseImage->Owner();
    const float dt = engine::Engine::Get().Clock().deltaTime;
    stream.SetLocalPosition(stream.LocalPosition() - engine::Vec3{0, streamSpeed * dt, 0});
    // Adds at most one period per frame: -370 becomes 5, while a stream starting from its away
    // position at -765 needs two frames to come back into range.
    if (stream.LocalPosition().y < streamWrapBelow) stream.SetLocalPosition(stream.LocalPosition() + engine::Vec3{0, streamPeriod, 0});
    if (kivoRootScript->isFilling) return;
    // The colour is read as each layer starts, so a changed flavour shows from the next layer on.
    StartRoutine(kivoRootScript->AddSnowLayer(machineFlavorImage->GetColor(), false));
    // Asked again after starting the layer. Once the cup is full, the guard at the top returns
    // early, so the steps below run a single time.
    if (!kivoRootScript->isFull()) return;
    EndFillAnimation();
    SlideAwayInstruction(&instructionImage->Owner());
    SlideInNext(&nextBtn->Owner());
}

void FlavorFillController::NextClick() {
    PlayButtonSound();
    SwitchScene("CleaningMinigame");
}

void FlavorFillController::PreviousClick() {
    PlayButtonSound();
    // Going back drops the filling data, whereas NextClick leaves it alone.
    KivoRoot::ResetLastFillingData();
    SwitchScene("CupLidSelect");
}

}  // namespace kivo
