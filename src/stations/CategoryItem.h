#pragma once
#include "platform/scene/Component.h"

namespace engine {
class AspectRatioFitter;
class Button;
class TextureImage;
}  // namespace engine

namespace kivo {

// The component on a list entry template. It only points at the entry's parts; the catalog
// loader sets the picture and its proportions and listens to the button.
class CategoryItem : public engine::Component {
public:
    // Template-configured.
    engine::Button* mainButton = nullptr;
    engine::TextureImage* baseImage = nullptr;
    engine::AspectRatioFitter* baseAspectRatioFitter = nullptr;
};

}  // namespace kivo
