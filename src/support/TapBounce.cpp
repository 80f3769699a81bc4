/*
 * A press starts a coroutine of two tweens, one after the other, with isBouncingValue keeping a
 * second from starting meanwhile.
 */
#include "support/TapBounce.h"

#include "platform/scene/Engine.h"
#include "support/AudioManager.h"
#include "support/UiActions.h"

namespace kivo {

void TapBounce::OnPointerDown(engine::PointerEventData&) {
    PlayGameSound(AudioManager::kSoundBoingKey);
    // Taps in quick succession make it wobble on; a new bounce waits for none.
    if (isBouncingValue) return;
    StartRoutine(Bounce());
}

void TapBounce::OnDisable() {
    // Left set by an unfinished bounce, the flag would let later taps sound but not move.
    isBouncingValue = false;
    Owner().SetLocalScale({1, 1, 1});
}

engine::Routine TapBounce::Bounce() {
    isBouncingValue = true;
    auto& tweens = engine::Engine::Get().Tweens();
    // Width grows as height shrinks, so the area barely changes: 1.18 x 0.82 is about 0.97.
    auto squash = tweens.LocalScale(Owner(), {1.18f, 0.82f, 1}, squashSeconds, {.ease = engine::Ease::OutQuad});
    co_await engine::WaitTween{squash};
    auto spring = tweens.LocalScale(Owner(), {1, 1, 1}, springSeconds, {.ease = engine::Ease::OutBounce});
    co_await engine::WaitTween{spring};
    isBouncingValue = false;
}

}  // namespace kivo
