#pragma once
#include <cstdint>

#include "platform/math/Vec2.h"

namespace engine {

class Element;

// What a pointer handler learns about the pointer. Screen positions are pixels, y up.
struct PointerEventData {
    int64_t pointerId = 0;
    Vec2 position;                // where the pointer is now
    Vec2 pressPosition;           // where it went down
    Vec2 delta;                   // movement since the previous event of this pointer
    // Screen position of the hit under the pointer now / at the press; (0, 0) when nothing that
    // receives touches is there.
    Vec2 currentHitScreenPosition;
    Vec2 pressHitScreenPosition;
    double pressTime = 0;             // the engine's unscaled clock when it went down
    Element* pointerPress = nullptr;  // element that took the press
    Element* pointerDrag = nullptr;   // element that receives the drag
    bool dragging = false;
};

}  // namespace engine
