#pragma once
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "platform/time/Tween.h"

namespace kivo {

// Gently grows and shrinks its element for as long as it is active and enabled, to invite a tap;
// disabled, it leaves the element at its own size.
class Pulse : public engine::Component {
public:
    float amount = 0.06f;  // how much larger at the peak
    float period = 1.6f;   // seconds for one grow and shrink

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Breathe();
    engine::TweenHandle step;
};

}  // namespace kivo
