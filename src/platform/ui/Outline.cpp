#include "platform/ui/Outline.h"

// The outline is drawn by the graphics themselves (TexturedGraphic); this component only holds
// its settings and whether it is switched on.
