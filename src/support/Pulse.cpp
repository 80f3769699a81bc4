/*
 * An endless coroutine plays paired scale tweens from enable to disable, and step holds the one in
 * flight.
 */
#include "support/Pulse.h"

#include "platform/scene/Engine.h"

namespace kivo {

void Pulse::OnEnable() {
    Owner().SetLocalScale({1, 1, 1});
    StartRoutine(Breathe());
}

void Pulse::OnDisable() {
    StopAllRoutines();
    // The tween is killed along with the coroutine so that it can't change the scale after the
    // reset below.
    if (step) step->Kill();
    Owner().SetLocalScale({1, 1, 1});
}

engine::Routine Pulse::Breathe() {
    auto& tweens = engine::Engine::Get().Tweens();
    const engine::TweenOptions smooth{.ease = engine::Ease::InOutSine};
    for (;;) {
        step = tweens.LocalScale(Owner(), {1 + amount, 1 + amount, 1}, period / 2, smooth);
        co_await engine::WaitTween{step};
        step = tweens.LocalScale(Owner(), {1, 1, 1}, period / 2, smooth);
        co_await engine::WaitTween{step};
    }
}

}  // namespace kivo
