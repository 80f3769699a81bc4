#include "platform/ui/RectMask.h"

// RectMask adds nothing to the base behaviour; it exists so that scenes name what they mean.
