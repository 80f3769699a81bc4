/*
 * Passes pointer events on to the station if one is set; release and drag end both call OnPaintUp,
 * so it must bear being called twice.
 */
#include "stations/PaintingArea.h"

#include "stations/CupLidSelectController.h"

namespace kivo {

void PaintingArea::OnPointerDown(engine::PointerEventData&) {
    if (station) station->OnPaintDown();
}

void PaintingArea::OnPointerUp(engine::PointerEventData&) {
    if (station) station->OnPaintUp();
}

void PaintingArea::OnDrag(engine::PointerEventData&) {
    if (station) station->OnPaintDrag();
}

void PaintingArea::OnEndDrag(engine::PointerEventData&) {
    if (station) station->OnPaintUp();
}

}  // namespace kivo
