#include "stations/DrinkController.h"

#include <ctime>
#include <filesystem>

#include "app/GlobalObject.h"
#include "drink/KivoRoot.h"
#include "platform/input/Camera.h"
#include "platform/render/SubtreePicture.h"
#include "platform/scene/Engine.h"
#include "platform/services/PicturesFolder.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "support/AudioManager.h"
#include "support/StationSlides.h"
#include "support/UiActions.h"

namespace kivo {

void DrinkController::Start() {
    PlayGameSound(AudioManager::kSoundCheeringChildrenKey);
    if (kivoRootScript) kivoRootScript->EnableDrinking(true);
    auto& prefs = engine::Engine::Get().Prefs();
    const int count = prefs.GetInt(kCompletedDrinkCount, 0) + 1;
    prefs.SetInt(kCompletedDrinkCount, count);
    prefs.Save();
    if (count % 3 == 0) GlobalObject::ShowRatingPopup();
}

void DrinkController::Update() {
    RunBackKeyRule();
    if (!kivoRootScript || !kivoRootScript->isDrinking) return;
    auto& eng = engine::Engine::Get();
    if (!hasBeenSlurped) {
        if (eng.Rng().Range(0, 100) <= 4) PlayGameSound(AudioManager::kSoundDrinkKey);
        if (kivoRootScript->hasBeenDrunk()) {
            hasBeenSlurped = true;
            PlaySlurp();
        }
    }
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
    hasBeenSlurped = false;
}

void DrinkController::CameraClick() {
    PlayButtonSound();
    PlayGameSound(AudioManager::kSoundShutterKey);
    if (flashImage) {
        // A short white flash over the whole screen, as a camera gives.
        engine::Color c = flashImage->GetColor();
        flashImage->SetColor({c.r, c.g, c.b, 0.85f});
        flashImage->SetEnabled(true);
        engine::Graphic* flash = flashImage;
        engine::Engine::Get().Tweens().ColorTo(*flash, {c.r, c.g, c.b, 0}, flashDuration)->OnComplete([flash] {
            flash->SetEnabled(false);
        });
    }
    lastPicturePath.clear();
    SaveDrinkPicture();
}

std::string DrinkController::PictureFileName(double secondsSince1970) {
    const std::time_t t = static_cast<std::time_t>(secondsSince1970);
    std::tm local{};
    char text[64] = "KIVO.png";
    if (localtime_r(&t, &local)) std::strftime(text, sizeof text, "KIVO-%Y-%m-%d-%H%M%S.png", &local);
    return text;
}

void DrinkController::SaveDrinkPicture() {
    auto& eng = engine::Engine::Get();
    auto* pictures = eng.FindService<engine::SubtreePicture>();
    if (!pictures || !kivoRootScript) return;
    std::string folder;
    if (auto* where = eng.FindService<engine::PicturesFolder>()) folder = where->Path();
    if (folder.empty()) folder = eng.Config().dataFolder;
    if (folder.empty()) return;

    // Two pictures in one second do not overwrite each other.
    namespace fs = std::filesystem;
    const std::string name = PictureFileName(GlobalObject::clock());
    fs::path path = fs::path(folder) / name;
    std::error_code ec;
    for (int n = 2; fs::exists(path, ec) && n < 100; ++n)
        path = fs::path(folder) / (fs::path(name).stem().string() + "-" + std::to_string(n) + ".png");

    // The picture shows the drink full, however far it has been drunk.
    engine::Element* filling = kivoRootScript->fillingRootTrans;
    const engine::Vec3 drunk = filling ? filling->LocalPosition() : engine::Vec3{};
    if (filling) filling->SetLocalPosition({0, 0, 0});
    engine::SubtreePicture::Request request;
    request.width = pictureWidth;
    request.height = pictureHeight;
    request.background = {1.0f, 0.984f, 0.949f, 1};
    const bool ok = pictures->SavePng(kivoRootScript->Owner(), request, path.string());
    if (filling) filling->SetLocalPosition(drunk);
    if (ok) lastPicturePath = path.string();
}

}  // namespace kivo
