#include "platform/ui/TextureImage.h"

// Everything TextureImage does is shared with Image in TexturedGraphic.
