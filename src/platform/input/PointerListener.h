#pragma once
#include <functional>

#include "platform/scene/Component.h"
#include "platform/input/PointerHandlers.h"

namespace engine {

// Forwards pointer down, up and click on its element to callbacks, for controls that are not
// buttons (a straw held to drink, a link that sounds on press and opens on click). It takes no
// drags, so a scroll list or draggable ancestor still receives them.
class PointerListener : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    std::function<void(PointerEventData&)> onDown;
    std::function<void(PointerEventData&)> onUp;
    std::function<void(PointerEventData&)> onClick;

    void OnPointerDown(PointerEventData& e) override {
        if (onDown) onDown(e);
    }
    void OnPointerUp(PointerEventData& e) override {
        if (onUp) onUp(e);
    }
    void OnPointerClick(PointerEventData& e) override {
        if (onClick) onClick(e);
    }
};

}  // namespace engine
