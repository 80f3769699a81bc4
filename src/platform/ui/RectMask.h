#pragma once
#include "platform/ui/Mask.h"

namespace engine {

// Clips its element's subtree to the element's rectangle.
class RectMask : public Mask {};

}  // namespace engine
