/*
 * Counts arrivals at the finished drink, plays sounds while it is drunk and makes pictures of it.
 * Update follows the drinking through kivoRootScript, with flags that keep the slurp and the
 * hiding of the instruction from repeating each frame. For a picture, SaveDrinkPicture writes the
 * file first, and flash and thumbnail follow only if it returns a path. The thumbnail is a second
 * drink built on a card, which is handed to the FlyThumbnail routine to move and destroy.
 */
#include "stations/DrinkController.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>

#include "app/DrinkGallery.h"
#include "app/GlobalObject.h"
#include "drink/KivoRoot.h"
#include "platform/input/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SubtreePicture.h"
#include "platform/scene/Engine.h"
#include "platform/services/PicturesFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "support/AudioManager.h"
#include "support/StationSlides.h"
#include "support/UiActions.h"

namespace kivo {

void DrinkController::Start() {
    PlayGameSound(AudioManager::kSoundCheeringChildrenKey);
    if (kivoRootScript) kivoRootScript->EnableDrinking(true);
    auto& prefs = engine::Engine::Get().Prefs();
    // Held at the largest int rather than overflowing: a stored count may be anything.
    const int stored = prefs.GetInt(kCompletedDrinkCount, 0);
    const int count = stored < std::numeric_limits<int>::max() ? stored + 1 : stored;
    prefs.SetInt(kCompletedDrinkCount, count);
    prefs.Save();
    // The count already includes this entry, so the popup comes at 3, 6, 9. A count held at
    // 2147483647 leaves remainder 1 and asks no more.
    if (count % 3 == 0) GlobalObject::ShowRatingPopup();
    if (kivoRootScript) DrinkGallery::KeepShownDrink(*kivoRootScript);
}

void DrinkController::Update() {
    RunBackKeyRule();
    if (!kivoRootScript || !kivoRootScript->isDrinking) return;
    auto& eng = engine::Engine::Get();
    if (!hasBeenSlurped) {
        // Rolled anew each frame of drinking, so how often the sound starts depends on the frame
        // rate.
        if (eng.Rng().Range(0, 100) <= 4) PlayGameSound(AudioManager::kSoundDrinkKey);
        if (kivoRootScript->hasBeenDrunk()) {
            hasBeenSlurped = true;
            PlaySlurp();
        }
    }
    // The flag is set even without an image, and the move is relative: one canvas width to the
    // right of where the image stands. A refill does not bring it back.
    if (!isInstructionHidden) {
        isInstructionHidden = true;
        if (instructionImage) {
            engine::TweenOptions relative;
            relative.relative = true;
            eng.Tweens().LocalMove(instructionImage->Owner(), {ScreenInCanvasUnits().x, 0, 0}, 0.25f, relative);
        }
    }
}

void DrinkController::PreviousClick() {
    PlayButtonSound();
    SwitchScene("Decorate");
}

// Unlike PreviousClick, which leaves the drink as it is, this resets every part of it before the
// menu opens.
void DrinkController::RestartClick() {
    PlayButtonSound();
    if (kivoRootScript) {
        kivoRootScript->SetCup("");
        kivoRootScript->SetLid("");
        KivoRoot::ResetLastFillingData();
        kivoRootScript->SetStraw("");
        kivoRootScript->SetLogo("");
        kivoRootScript->RemoveAllDecals(true);
        kivoRootScript->ResetLastPaintTextures();
    }
    SwitchScene("MainMenu");
}

void DrinkController::ChillingClick() {
    PlayButtonSound();
    SwitchScene("ChillingMinigame");
}

void DrinkController::RefillClick() {
    PlayButtonSound();
    if (kivoRootScript) kivoRootScript->Refill();
    // Without this Update would skip both the drinking sounds and the slurp for the refilled
    // drink.
    hasBeenSlurped = false;
}

void DrinkController::CameraClick() {
    PlayButtonSound();
    PlayGameSound(AudioManager::kSoundShutterKey);
    // Overwritten on failure too, so it does not go on naming an older picture.
    lastPicturePath = kivoRootScript ? SaveDrinkPicture(*kivoRootScript) : std::string();
    // Only a picture that was kept is shown as kept.
    if (lastPicturePath.empty()) return;
    Flash();
    ShowThumbnail();
}

void DrinkController::Flash() { CameraFlash(flashImage, flashDuration); }

void DrinkController::ShowThumbnail() {
    if (!mainCanvas || !kivoRootScript || !kivoParentTrans) return;
    auto& eng = engine::Engine::Get();
    engine::Element& canvas = mainCanvas->Owner();
    // A white card round the drink as it shows now, with a copy of the drink on it, over everything.
    engine::DrawList shown;
    const engine::Rect bounds = engine::SubtreePicture::CollectFitted(kivoRootScript->Owner(), PictureRequest(*kivoRootScript), shown);
    if (bounds.width <= 0 || bounds.height <= 0) return;
    // Two opposite corners are taken into canvas units; fabs below keeps the size positive if the
    // mapping turns an axis round.
    const engine::Vec2 low = canvas.InverseTransformPoint({bounds.x, bounds.y});
    const engine::Vec2 high = canvas.InverseTransformPoint({bounds.x + bounds.width, bounds.y + bounds.height});
    const engine::Vec2 centre = (low + high) * 0.5f;
    const engine::Vec2 size{std::fabs(high.x - low.x), std::fabs(high.y - low.y)};
    engine::Element* card = canvas.CreateChild("Thumbnail");
    card->SetLocalPosition({centre.x, centre.y, 0});
    // The margin comes from the longer side and is added to both: a drink of 400 by 600 gets 72
    // more each way, a card of 472 by 672.
    card->SetSize(size + engine::Vec2{1, 1} * (0.12f * std::max(size.x, size.y)));
    auto* paper = card->AddComponent<engine::Image>();
    paper->SetTexture(eng.Res().LoadTexture("Textures/Common/RoundedRect"));
    paper->SetReceivesTouches(false);
    auto* edge = card->AddComponent<engine::Outline>();
    edge->SetColor(engine::Color::Hex(0x3B2A5C));
    edge->SetDistance({12, -12});
    // The copy stands on the card where the drink stands on the canvas.
    engine::Element* stand = card->CreateChild("Drink");
    // The stand is a child of the card, so the card's centre is taken off. With the parent at (50,
    // -100) and the centre at (0, 40), it goes to (50, -140) on the card, which is (50, -100) on
    // the canvas again.
    const engine::Vec2 at = canvas.InverseTransformPoint(kivoParentTrans->TransformPoint({0, 0}));
    stand->SetLocalPosition({at.x - centre.x, at.y - centre.y, 0});
    stand->SetLocalScale(kivoParentTrans->LocalScale());
    if (engine::Element* copy = eng.Instantiate(kivoRootPrefabPath, stand, false))
        if (auto* drink = copy->GetComponent<KivoRoot>()) drink->ShowDrunkTo(kivoRootScript->currentDrinkOffset);
    // Done once the copy exists, so that its graphics are covered too and the card does not take
    // touches from the buttons beneath.
    for (engine::Graphic* g : card->GetComponentsInChildren<engine::Graphic>(true)) g->SetReceivesTouches(false);
    // Scaled last, because the sizes and places above are worked out at full scale; card and drink
    // shrink together.
    card->SetLocalScale({0.85f, 0.85f, 1});
    StartRoutine(FlyThumbnail(card));
}

// Owns the card from here on and destroys it after about 0.95 seconds.
engine::Routine DrinkController::FlyThumbnail(engine::Element* card) {
    co_await engine::WaitSeconds{thumbnailShowSeconds};
    auto& eng = engine::Engine::Get();
    // Without a camera button the card drops straight down instead. The target is in canvas units,
    // which suits LocalMove because the card is a direct child of the canvas.
    engine::Vec2 to{0, -2048};
    if (cameraBtn && mainCanvas) to = mainCanvas->Owner().InverseTransformPoint(cameraBtn->TransformPoint({0, 0}));
    engine::TweenOptions easeIn;
    easeIn.ease = engine::Ease::InQuad;
    eng.Tweens().LocalMove(*card, {to.x, to.y, 0}, thumbnailFlySeconds, easeIn);
    // Both tweens have the same length, so waiting for this one covers the move as well, and the
    // card is not destroyed while still in flight.
    auto shrink = eng.Tweens().LocalScale(*card, {0.08f, 0.08f, 1}, thumbnailFlySeconds, easeIn);
    co_await engine::WaitTween{shrink};
    eng.Destroy(card);
}

std::string DrinkController::PictureFileName(double secondsSince1970) {
    constexpr double limit = 4.6e18;  // a clock that reads no date names the picture plainly
    // Written as a negated range so that NaN, which fails both comparisons, ends here too.
    // Converting a double that time_t cannot hold would be undefined.
    if (!(secondsSince1970 > -limit && secondsSince1970 < limit)) return "KIVO.png";
    const std::time_t t = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    // The plain name is set beforehand and stays if localtime_r returns null, as it does for a
    // year too large for tm.
    char text[64] = "KIVO.png";
    if (localtime_r(&t, &local)) std::strftime(text, sizeof text, "KIVO-%Y-%m-%d-%H%M%S.png", &local);
    return text;
}

// Shared by the saved file and the thumbnail's bounds, so that both frame the drink alike.
engine::SubtreePicture::Request DrinkController::PictureRequest(const KivoRoot& drink) {
    engine::SubtreePicture::Request request;
    // The cup stands on the drink's own centre.
    request.centreX = drink.Owner().TransformPoint({0, 0}).x;
    return request;
}

// Returns an empty string when there is no picture service, no folder, no free name or no
// successful write.
std::string DrinkController::SaveDrinkPicture(KivoRoot& drink) {
    auto& eng = engine::Engine::Get();
    auto* pictures = eng.FindService<engine::SubtreePicture>();
    if (!pictures) return {};
    std::string folder;
    if (auto* where = eng.FindService<engine::PicturesFolder>()) folder = where->Path();
    if (folder.empty()) folder = eng.Config().dataFolder;
    if (folder.empty()) return {};

    // Never over a picture already there, whatever the clock says (a clock stopped or set back
    // names every picture alike): the first free name, numbered on from the time's own.
    namespace fs = std::filesystem;
    const std::string name = PictureFileName(GlobalObject::clock());
    const std::string stem = fs::path(name).stem().string();
    // Lives outside the lambda so that a retry goes on from the last number tried. Number 1 is the
    // plain name; 2 gives "KIVO-2026-12-24-101530-2.png".
    int number = 1;
    auto nextFreeName = [&]() -> fs::path {
        std::error_code ec;
        for (; number <= maxPictureNumber; ++number) {
            fs::path candidate = fs::path(folder) / (number == 1 ? name : stem + "-" + std::to_string(number) + ".png");
            // symlink_status does not follow links, so even a link to nothing counts as taken. An
            // error reads as free, and the save then decides.
            if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
        }
        return {};
    };

    // The drink as it shows now, however far drunk, with the cup in the middle.
    engine::SubtreePicture::Request request = PictureRequest(drink);
    request.width = pictureWidth;
    request.height = pictureHeight;
    request.background = {1.0f, 0.984f, 0.949f, 1};
    bool ok = false;
    fs::path path;
    // Another game may take the same name in the meantime: then the next one.
    for (int tries = 0; !ok && tries < 8 && !(path = nextFreeName()).empty(); ++tries, ++number) {
        ok = pictures->SavePng(drink.Owner(), request, path.string());
        std::error_code ec;
        // A failure with no file at the path was not a clash of names, so another number would not
        // help. If a file is there, the next name is tried, up to 8 tries in all.
        if (!ok && !fs::exists(fs::symlink_status(path, ec))) break;
    }
    return ok ? path.string() : std::string();
}

}  // namespace kivo
