#pragma once
#include <vector>

#include "app/SceneController.h"
#include "platform/data/Texture.h"
#include "platform/math/Vec3.h"
#include "platform/scene/ObjectTemplate.h"
#include "platform/time/Routine.h"

namespace engine {
class Button;
class Image;
class TextureImage;
}  // namespace engine

namespace kivo {

// The cleaning minigame: splashes in the drink's colours fall down the screen without end and
// fade under the super sprayer's water until none is left; then Next slides in.
class CleaningMinigameController : public SceneController {
public:
    // Where the water lands, in the hose's local space.
    static constexpr engine::Vec3 sprayPoint{0, 700, 0};
    // Splashes start this far inside the sides of the dirt area.
    static constexpr float dirtMargin = 50;
    static constexpr float dirtFallRate = 200;
    // A splash this faint (or fainter) is gone.
    static constexpr float dirtRemoveAlpha = 0.2f;
    // Each of the super sprayer's two sprays stands this far to the side.
    static constexpr float sprayOffset = 40;
    static constexpr float frameSeconds = 0.1f;

    // The press and release of the spray control.
    void StartSpraying();
    void StopSpraying();
    void PreviousClick();
    void NextClick();

    int totalDirtCount = 10;
    // Scene-configured.
    engine::ObjectTemplate dirtPrefab;
    engine::Button* nextBtn = nullptr;
    engine::Image* instructionImage = nullptr;
    engine::TexturePtr superSprayerHoseTex;
    engine::Element* dirtRootTrans = nullptr;
    engine::Element* sprayRootTrans = nullptr;
    engine::Element* superSprayRootTrans = nullptr;
    engine::TextureImage* waterHoseImage = nullptr;
    std::vector<engine::TexturePtr> dirtTexList;
    std::vector<engine::Element*> spiralList;
    std::vector<engine::Element*> sprayList;
    std::vector<engine::Element*> superSprayList;
    // Alpha taken per second from a splash under the spray point.
    float cleaningRate = 2;
    bool isInstructionHidden = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void BackAction() override { PreviousClick(); }

private:
    void PopulateDirt();
    void Clean();
    engine::Routine SpiralTick();
    engine::Routine SprayTick();

    // The spraying loop is this scene's to stop, also when the scene goes while the hose is held.
    bool isSprayingLoopOn = false;
};

}  // namespace kivo
