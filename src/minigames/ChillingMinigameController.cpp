/*
 * Runs a timed round in which the player empties as many drinks as possible. StartClick opens the
 * round, Update then counts emptied drinks and moves the freeze bar and the clock, and EndGame
 * stores the count and switches to the scores. `isPlaying` gates all of this, and `isResetting`
 * pauses it while a routine swaps the empty drink for a full one.
 */
#include "minigames/ChillingMinigameController.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "drink/KivoRoot.h"
#include "minigames/ChillingScoreTable.h"
#include "minigames/ChillingScoresController.h"
#include "platform/input/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/StationSlides.h"
#include "support/AudioManager.h"
#include "support/UiActions.h"

namespace kivo {

namespace {
engine::TweenHandle MoveBy(engine::Element& element, float dx, float duration) {
    engine::TweenOptions relative;
    relative.relative = true;
    return engine::Engine::Get().Tweens().LocalMove(element, {dx, 0, 0}, duration, relative);
}

// In canvas units: a move by the screen's pixels leaves the drink in sight on a scaled-down canvas.
float ScreenWidth() { return ScreenInCanvasUnits().x; }
}  // namespace

void ChillingMinigameController::Awake() {
    SceneController::Awake();
    if (brainFrozenImage) brainFrozenImage->Owner().SetActive(false);
    if (freezeBarFillImage) freezeBarFillImage->SetFillAmount(0);
    if (instructionImage) instructionImage->Owner().SetActive(true);
    if (startBtn) startBtn->SetInteractable(true);
    if (timerText) timerText->SetText(FormatClock(totalSeconds));
    if (counterText) counterText->SetText("0");
}

std::string ChillingMinigameController::FormatClock(float seconds) {
    const long long ms = std::llround(static_cast<double>(seconds) * 1000.0);
    const long long whole = ms / 1000;  // toward zero
    const long long minutes = std::llabs(whole / 60), rest = std::llabs(whole % 60);
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, rest);
    return text;
}

void ChillingMinigameController::StartClick() {
    PlayButtonSound();
    StartGame();
    if (kivoRootScript) kivoRootScript->Refill();
    // Once the instruction has slid away it is inactive, and a further start does not slide it
    // again.
    if (instructionImage && instructionImage->Owner().ActiveInHierarchy()) StartRoutine(HideInstructionAnimation());
}

void ChillingMinigameController::StartGame() {
    isPlaying = true;
    if (startBtn) startBtn->SetInteractable(false);
    if (kivoRootScript) kivoRootScript->EnableDrinking(true);
    currentSeconds = totalSeconds;
    currentCount = 0;
    if (counterText) counterText->SetText("0");
}

engine::Routine ChillingMinigameController::HideInstructionAnimation() {
    engine::TweenHandle slide = MoveBy(instructionImage->Owner(), ScreenWidth(), 0.25f);
    // Hidden only after the slide has finished, or the movement would not be seen.
    co_await engine::WaitTween{slide};
    instructionImage->Owner().SetActive(false);
}

// Slides the drink out to the left and back in from the right, ending where it began. With a width
// of 1000 and a start at 0 the anchor goes to -1000, jumps to 1000 and returns to 0. The refill
// happens at the jump, while the drink is out of sight.
engine::Routine ChillingMinigameController::ResetKivoAnimation() {
    isResetting = true;
    engine::Element* anchor = kivoParentTrans;
    const float w = ScreenWidth();
    engine::TweenHandle away = MoveBy(*anchor, -w, swapDuration);
    co_await engine::WaitTween{away};
    anchor->SetLocalPosition(anchor->LocalPosition() + engine::Vec3{2 * w, 0, 0});
    if (kivoRootScript) kivoRootScript->Refill();
    engine::TweenHandle in = MoveBy(*anchor, -w, swapDuration);
    co_await engine::WaitTween{in};
    isResetting = false;
}

void ChillingMinigameController::Update() {
    // Comes before the early return so that the back key also works outside a round and during a
    // swap.
    RunBackKeyRule();
    if (!isPlaying || isResetting || !kivoRootScript) return;
    auto& eng = engine::Engine::Get();
    KivoRoot& drink = *kivoRootScript;

    // Drawn anew each frame while drinking, so the sound comes at irregular intervals.
    if (drink.isDrinking && eng.Rng().Range(0, 100) <= 4) PlayGameSound(AudioManager::kSoundDrinkKey);

    if (drink.hasBeenDrunk()) {
        PlaySlurp();
        ++currentCount;
        if (counterText) counterText->SetText(std::to_string(currentCount));
        // Drops the held press, so the freeze bar already counts this frame as not drinking.
        drink.StopDrinking();
        if (kivoParentTrans) StartRoutine(ResetKivoAnimation());
    }

    // Reached only when no swap was running at the start of the frame, so the animation costs the
    // player no time.
    const float dt = eng.Clock().deltaTime;
    UpdateFreezeBar(dt);

    currentSeconds -= dt;
    if (timerText) timerText->SetText(FormatClock(currentSeconds));
    // The flag keeps the sound from starting again on every later frame under ten seconds.
    if (currentSeconds <= 10 && !hasCountdownStarted) {
        hasCountdownStarted = true;
        PlayGameSound(AudioManager::kSound10secondsKey);
    }
    // Checked last, so a drink emptied in this same frame still counts towards the score.
    if (currentSeconds <= 0) EndGame();
}

// Needs a drink: Update returns early without one. The bar rises while drinking, moves by its own
// rate otherwise, and once frozen only drains until the freeze is lifted.
void ChillingMinigameController::UpdateFreezeBar(float dt) {
    if (!freezeBarFillImage) return;
    KivoRoot& drink = *kivoRootScript;
    const float f = freezeBarFillImage->FillAmount();
    if (isFrozen) {
        // The frame that drains the bar does not lift the freeze; the next one finds it empty and
        // does.
        if (f > 0) {
            freezeBarFillImage->SetFillAmount(f - thawRate * dt);
        } else {
            isFrozen = false;
            drink.EnableDrinking(true);
            if (brainFrozenImage) brainFrozenImage->Owner().SetActive(false);
        }
    } else if (drink.isDrinking) {
        freezeBarFillImage->SetFillAmount(f + freezePosRate * dt);
        // A press already held drinks on through the freeze; only new presses are refused.
        if (freezeBarFillImage->FillAmount() == 1) {
            PlayGameSound(AudioManager::kSoundFreezeKey);
            isFrozen = true;
            drink.EnableDrinking(false);
            if (brainFrozenImage) brainFrozenImage->Owner().SetActive(true);
        }
    } else {
        // This rate is added, so its sign gives the direction, unlike thawRate, which is
        // subtracted.
        freezeBarFillImage->SetFillAmount(f + freezeNegRate * dt);
    }
}

// The score is written and saved before the scene switch is requested. A negative rank means there
// is no new place to record, so lastScoreRank keeps its earlier value.
void ChillingMinigameController::EndGame() {
    isPlaying = false;
    if (startBtn) startBtn->SetInteractable(true);
    if (kivoRootScript) kivoRootScript->EnableDrinking(false);
    currentSeconds = 0;
    auto& prefs = engine::Engine::Get().Prefs();
    ChillingScoreTable table = ChillingScoreTable::Read(prefs);
    const int rank = table.Insert(currentCount);
    if (rank >= 0) ChillingScoresController::lastScoreRank = rank;
    table.Write(prefs);
    prefs.Save();
    SwitchScene("ChillingScores");
}

void ChillingMinigameController::PreviousClick() {
    PlayButtonSound();
    SwitchScene("Drink");
}

}  // namespace kivo
