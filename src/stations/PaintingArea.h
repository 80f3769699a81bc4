#pragma once
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace kivo {

class CupLidSelectController;

// The touch surface over the drink: a press, each drag event and the release go to the station,
// which paints with the current tool.
class PaintingArea : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    CupLidSelectController* station = nullptr;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
};

}  // namespace kivo
