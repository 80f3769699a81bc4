#pragma once
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace kivo {

// Gently grows and shrinks its element for as long as it is active, to invite a tap.
class Pulse : public engine::Component {
public:
    float amount = 0.06f;  // how much larger at the peak
    float period = 1.6f;   // seconds for one grow and shrink

protected:
    void OnEnable() override;

private:
    engine::Routine Breathe();
};

}  // namespace kivo
