#include "support/Pulse.h"

#include "platform/scene/Engine.h"

namespace kivo {

void Pulse::OnEnable() {
    Owner().SetLocalScale({1, 1, 1});
    StartRoutine(Breathe());
}

engine::Routine Pulse::Breathe() {
    auto& tweens = engine::Engine::Get().Tweens();
    const engine::TweenOptions smooth{.ease = engine::Ease::InOutSine};
    for (;;) {
        auto grow = tweens.LocalScale(Owner(), {1 + amount, 1 + amount, 1}, period / 2, smooth);
        co_await engine::WaitTween{grow};
        auto shrink = tweens.LocalScale(Owner(), {1, 1, 1}, period / 2, smooth);
        co_await engine::WaitTween{shrink};
    }
}

}  // namespace kivo
