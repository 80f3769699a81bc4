#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine, InBack, OutBack, OutBounce };

// Maps progress t in [0, 1] to eased progress; 0 -> 0 and 1 -> 1 for every ease.
float Evaluate(Ease ease, float t);

}  // namespace engine
