#pragma once
#include <string>

#include "app/SceneController.h"
#include "platform/time/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace kivo {

// The chilling game: 30 seconds to drink as many full cups as possible by holding the straw.
// Drinking fills a freeze bar; a full bar is a brain freeze that stops new sips until it has
// thawed, while the clock runs on. Each finished cup slides away and a full one slides in, with
// the clock paused. At the end the score is ranked into the high-score table.
class ChillingMinigameController : public SceneController {
public:
    static constexpr float totalSeconds = 30;
    static constexpr float freezePosRate = 0.3f;
    static constexpr float freezeNegRate = -0.5f;
    static constexpr float thawRate = 0.25f;
    static constexpr float swapDuration = 0.25f;

    void StartClick();
    void PreviousClick();

    // The remaining time as "mm:ss": rounded to the millisecond, whole minutes and the seconds
    // left over, without sign.
    static std::string FormatClock(float seconds);

    // Scene-configured.
    engine::Button* startBtn = nullptr;
    engine::Image* instructionImage = nullptr;
    engine::Image* brainFrozenImage = nullptr;
    engine::Image* freezeBarFillImage = nullptr;
    engine::Text* timerText = nullptr;
    engine::Text* counterText = nullptr;

    bool isFrozen = false;
    bool isPlaying = false;
    bool isResetting = false;
    bool hasCountdownStarted = false;
    float currentSeconds = totalSeconds;
    int currentCount = 0;

protected:
    void Awake() override;
    void Update() override;
    void BackAction() override { PreviousClick(); }

private:
    void StartGame();
    void EndGame();
    void UpdateFreezeBar(float dt);
    engine::Routine HideInstructionAnimation();
    engine::Routine ResetKivoAnimation();
};

}  // namespace kivo
