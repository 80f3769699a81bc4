#pragma once
#include <functional>

#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace engine {

// Forwards the begin-drag, drag and end-drag events of its element to callbacks, for controls
// that are dragged rather than tapped (a machine's handle).
class DragListener : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    std::function<void(PointerEventData&)> onBeginDrag;
    std::function<void(PointerEventData&)> onDrag;
    std::function<void(PointerEventData&)> onEndDrag;

    void OnBeginDrag(PointerEventData& e) override {
        if (onBeginDrag) onBeginDrag(e);
    }
    void OnDrag(PointerEventData& e) override {
        if (onDrag) onDrag(e);
    }
    void OnEndDrag(PointerEventData& e) override {
        if (onEndDrag) onEndDrag(e);
    }
};

}  // namespace engine
