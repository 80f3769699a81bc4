#pragma once
#include <string>

#include "app/SceneController.h"
#include "platform/render/SubtreePicture.h"
#include "platform/time/Routine.h"

namespace engine {
class Graphic;
class Image;
}  // namespace engine

namespace kivo {

// The drink station: the finished drink stands ready and is drunk by holding its straw. Counts
// every entry on the device and asks for a store rating every third time; from here the player
// refills, keeps a picture of the drink, plays the chilling game, goes back or starts again.
class DrinkController : public SceneController {
public:
    static constexpr const char* kCompletedDrinkCount = "CompletedDrinkCount";
    // The kept picture: its size in pixels and the clean ground the drink stands on alone.
    static constexpr int pictureWidth = 1080;
    static constexpr int pictureHeight = 1440;
    // Pictures of one second's name: past this many the camera keeps no more under it.
    static constexpr int maxPictureNumber = 100000;
    static constexpr float flashDuration = 0.35f;
    // The picture kept: a small copy of the drink on a white card shows, then flies into the camera.
    static constexpr float thumbnailShowSeconds = 0.45f;
    static constexpr float thumbnailFlySeconds = 0.5f;

    void PreviousClick();
    void RestartClick();
    void ChillingClick();
    void RefillClick();
    void CameraClick();

    // "KIVO-2026-12-24-101530.png": local date and time of the moment given in seconds since 1970.
    static std::string PictureFileName(double secondsSince1970);
    // Keeps a picture of the drink, full, where kept pictures go; the file written, or empty.
    static std::string SaveDrinkPicture(KivoRoot& drink);

    // Scene-configured.
    engine::Image* instructionImage = nullptr;
    engine::Graphic* flashImage = nullptr;
    engine::Element* cameraBtn = nullptr;

    bool isInstructionHidden = false;
    bool hasBeenSlurped = false;
    // The file the last picture went to; empty when none was written.
    std::string lastPicturePath;

protected:
    void Start() override;
    void Update() override;
    void BackAction() override { PreviousClick(); }

private:
    // How the kept picture frames the drink: the cup in the middle, the straw fitted in beside.
    static engine::SubtreePicture::Request PictureRequest(const KivoRoot& drink);
    void Flash();
    void ShowThumbnail();
    engine::Routine FlyThumbnail(engine::Element* card);
};

}  // namespace kivo
