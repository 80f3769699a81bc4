#include "platform/TextureImage.h"

// Everything TextureImage does is shared with Image in TexturedGraphic.
