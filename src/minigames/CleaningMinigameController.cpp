/*
 * Runs the splash cleaning scene. Awake fits the hose picture and spray positions, and Start
 * launches the two frame animations and scatters the splashes under dirtRootTrans. StartSpraying
 * and StopSpraying switch sprayRootTrans on and off, and that active state is what lets Update
 * call Clean. Clean fades the splashes under the water and destroys the faint ones; when the root
 * has no children left, Update slides Next in.
 */
#include "minigames/CleaningMinigameController.h"

#include "drink/KivoRoot.h"
#include "platform/input/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextureImage.h"
#include "support/AudioManager.h"
#include "support/ConstantTranslation.h"
#include "support/StationSlides.h"
#include "support/UiActions.h"

namespace kivo {

namespace {
engine::Vec2 TextureSize(const engine::TexturePtr& tex) {
    return tex ? engine::Vec2{static_cast<float>(tex->Width()), static_cast<float>(tex->Height())}
               : engine::Vec2{0, 0};
}

// Ignores an index past the end or an empty slot, so SprayTick can use one index for two lists
// even if their lengths differ.
void Show(const std::vector<engine::Element*>& frames, size_t index, bool shown) {
    if (index < frames.size() && frames[index]) frames[index]->SetActive(shown);
}

// Every index below count but one, into a list that keeps its storage from tick to tick.
void AllBut(std::vector<size_t>& out, size_t count, size_t excluded) {
    out.clear();
    for (size_t i = 0; i < count; ++i)
        if (i != excluded) out.push_back(i);
}
}  // namespace

void CleaningMinigameController::Awake() {
    SceneController::Awake();
    // The minigame always plays with the super sprayer.
    if (waterHoseImage) {
        waterHoseImage->SetTexture(superSprayerHoseTex);
        // Resized only when there is a texture; TextureSize would otherwise give 0 by 0 and
        // collapse the hose.
        if (superSprayerHoseTex) waterHoseImage->Owner().SetSize(TextureSize(superSprayerHoseTex));
    }
    // One spray goes left and the other right by the same offset, which moves them 80 units
    // further apart.
    if (sprayRootTrans)
        sprayRootTrans->SetLocalPosition(sprayRootTrans->LocalPosition() - engine::Vec3{sprayOffset, 0, 0});
    if (superSprayRootTrans)
        superSprayRootTrans->SetLocalPosition(superSprayRootTrans->LocalPosition() +
                                              engine::Vec3{sprayOffset, 0, 0});
    // Scales the configured rate: the default 2 becomes 8 alpha per second, so a splash at alpha 1
    // reaches the removal limit of 0.2 after about 0.1 seconds under the water.
    cleaningRate *= 4;
}

void CleaningMinigameController::Start() {
    // The station's music does not follow the child here: the spraying loop is this scene's music.
    if (auto* audio = AudioManager::instance()) audio->StopCurrentMusic();
    StartRoutine(SpiralTick());
    StartRoutine(SprayTick());
    // Update takes a dirt root without children as finished, so the splashes have to be there
    // before it first looks.
    PopulateDirt();
}

void CleaningMinigameController::PopulateDirt() {
    if (!dirtRootTrans) return;
    const std::vector<engine::Color> colors = KivoRoot::GetLastUniqueColors();
    auto& eng = engine::Engine::Get();
    auto& rng = eng.Rng();
    const engine::Vec2 size = dirtRootTrans->Size();
    const float w = size.x, h = size.y;
    for (int i = 0; i < totalDirtCount; ++i) {
        engine::Element* dirt = eng.Instantiate(dirtPrefab, dirtRootTrans, false);
        if (!dirt) return;
        auto* image = dirt->GetComponent<engine::TextureImage>();
        // With no colours to choose from, the splash keeps the colour its template gave it.
        if (image && !colors.empty())
            image->SetColor(colors[static_cast<size_t>(rng.Range(0, static_cast<int>(colors.size())))]);
        if (image && !dirtTexList.empty()) {
            const engine::TexturePtr& tex =
                dirtTexList[static_cast<size_t>(rng.Range(0, static_cast<int>(dirtTexList.size())))];
            image->SetTexture(tex);
            dirt->SetSize(TextureSize(tex));
        }
        // The margin applies to the splash's centre: a width of 600 gives x from -250 to 250.
        const float x = rng.Range(dirtMargin - w / 2, w / 2 - dirtMargin);
        // Covers nearly two heights, so the splashes arrive spread out instead of all at once: a
        // height of 1000 gives y from -950 to 950. The wrap value below is two heights as well.
        const float y = rng.Range(dirtMargin - h, h - dirtMargin);
        dirt->SetLocalPosition({x, y, 0});
        if (auto* motion = dirt->GetComponent<ConstantTranslation>()) {
            motion->axis = {0, -1, 0};
            motion->rate = dirtFallRate;
            // Only y gets a wrap distance, because the motion runs along y alone.
            motion->wrapAroundVector3 = {ConstantTranslation::neverWrap, 2 * h,
                                         ConstantTranslation::neverWrap};
        }
    }
}

void CleaningMinigameController::Update() {
    RunBackKeyRule();
    if (!dirtRootTrans) return;
    if (dirtRootTrans->ChildCount() == 0) {
        // Update comes here every frame once the splashes are gone; the check keeps Next from
        // being slid in again while it is showing.
        if (nextBtn && !nextBtn->Owner().ActiveInHierarchy()) SlideInNext(&nextBtn->Owner());
        return;
    }
    if (sprayRootTrans && sprayRootTrans->ActiveInHierarchy()) Clean();
}

void CleaningMinigameController::Clean() {
    if (!waterHoseImage || !mainCanvas) return;
    const engine::Element& canvas = mainCanvas->Owner();
    // The spray point goes from hose space through world space into canvas space. Each splash's
    // centre is brought to the same space below, so the two can be compared although their parents
    // differ.
    const engine::Vec2 world = waterHoseImage->Owner().TransformPoint(sprayPoint.XY());
    const engine::Vec2 p = canvas.InverseTransformPoint(world);
    // Scaled by frame time, so the speed of cleaning doesn't depend on the frame rate: at 8 per
    // second, a frame of 0.02 seconds takes 0.16.
    const float fade = engine::Engine::Get().Clock().deltaTime * cleaningRate;
    for (const auto& child : dirtRootTrans->Children()) {
        engine::Element& dirt = *child;
        const engine::Vec2 c = canvas.InverseTransformPoint(dirt.TransformPoint({0, 0}));
        const engine::Vec2 size = dirt.Size();
        const float left = c.x - size.x / 2, bottom = c.y - size.y / 2;
        // The left and bottom edges count as hit, the right and top ones don't: a splash 100 wide
        // centred on 0 is hit at -50 but not at 50. Overlapping splashes can all fade in the same
        // frame.
        if (p.x < left || p.x >= left + size.x || p.y < bottom || p.y >= bottom + size.y) continue;
        auto* image = dirt.GetComponent<engine::TextureImage>();
        if (!image) continue;
        const engine::Color color = image->GetColor();
        const float alpha = color.a - fade;
        image->SetColor(color.WithAlpha(alpha));
        if (alpha <= dirtRemoveAlpha) engine::Engine::Get().Destroy(&dirt);
    }
}

void CleaningMinigameController::StartSpraying() {
    if (auto* audio = AudioManager::instance()) {
        audio->PlaySound(AudioManager::kSoundStartSprayingKey);
        audio->PlayMusic(AudioManager::kMusicSprayingLoopUpgradeKey, true);
        // Set only when the loop was really requested, as OnDisable uses it to decide whether
        // there is music to stop.
        isSprayingLoopOn = true;
    }
    if (!isInstructionHidden) {
        // Set on the first press, so later presses don't push the card further.
        isInstructionHidden = true;
        if (instructionImage) {
            const float width = static_cast<float>(engine::Camera::ScreenWidth());
            // Off to the right for good (the stations' cards go down; this one makes way for the hose).
            // Screen pixels as local units leave part of it in sight where the canvas is scaled
            // down, so it is hidden once there.
            engine::Element& card = instructionImage->Owner();
            engine::Engine::Get()
                .Tweens()
                .LocalMove(card, {width, 0, 0}, stationSlideDuration, {.relative = true})
                ->OnComplete([&card] { card.SetActive(false); });
        }
    }
    if (sprayRootTrans) sprayRootTrans->SetActive(true);
    if (superSprayRootTrans) superSprayRootTrans->SetActive(true);
}

void CleaningMinigameController::StopSpraying() {
    if (auto* audio = AudioManager::instance()) audio->StopCurrentMusic();
    isSprayingLoopOn = false;
    if (sprayRootTrans) sprayRootTrans->SetActive(false);
    if (superSprayRootTrans) superSprayRootTrans->SetActive(false);
}

void CleaningMinigameController::OnDisable() {
    // After a normal release the flag is already false, so leaving the scene doesn't stop music
    // this scene didn't start.
    if (!isSprayingLoopOn) return;
    isSprayingLoopOn = false;
    if (auto* audio = AudioManager::instance()) audio->StopCurrentMusic();
}

void CleaningMinigameController::PreviousClick() {
    PlayButtonSound();
    // Only the way back resets the filling data; NextClick leaves it untouched.
    KivoRoot::ResetLastFillingData();
    SwitchScene("FlavorFill");
}

void CleaningMinigameController::NextClick() {
    PlayButtonSound();
    SwitchScene("Decorate");
}

engine::Routine CleaningMinigameController::SpiralTick() {
    size_t index = 0;
    for (;;) {
        // Waiting comes first in the loop, so an empty list still yields on each pass instead of
        // spinning forever.
        co_await engine::WaitSeconds{frameSeconds};
        const size_t n = spiralList.size();
        if (n == 0) continue;
        // Hides before showing, so a list with a single frame ends up visible.
        Show(spiralList, index % n, false);
        ++index;
        Show(spiralList, index % n, true);
    }
}

engine::Routine CleaningMinigameController::SprayTick() {
    size_t current = 0;
    std::vector<size_t> candidates;
    // Leaving out the current spray means two ticks in a row never pick the same one: with three
    // sprays and 0 showing, the choice is between 1 and 2.
    AllBut(candidates, sprayList.size(), current);
    for (;;) {
        co_await engine::WaitSeconds{frameSeconds};
        // With no spray or just one there is nothing to change to, so the list is rebuilt and the
        // picture stays as it is.
        if (candidates.empty()) {
            AllBut(candidates, sprayList.size(), current);
            continue;
        }
        Show(sprayList, current, false);
        // Uses the same index as the first list, which keeps both sprays in step.
        Show(superSprayList, current, false);
        const int pick = engine::Engine::Get().Rng().Range(0, static_cast<int>(candidates.size()));
        current = candidates[static_cast<size_t>(pick)];
        Show(sprayList, current, true);
        Show(superSprayList, current, true);
        AllBut(candidates, sprayList.size(), current);
    }
}

}  // namespace kivo
