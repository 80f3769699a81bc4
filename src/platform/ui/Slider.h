#pragma once
#include <functional>

#include "platform/scene/ListenerList.h"
#include "platform/ui/Selectable.h"

namespace engine {

// A horizontal slider. The value stays within [min, max] (rounded with wholeNumbers); listeners
// hear only real changes. A press or drag sets the value from the pointer's x across the
// slider's rectangle; a press on the handle takes hold of it where the finger is, so the handle
// does not jump and then follows the finger. The fill's right anchor and the handle's anchors
// follow the normalized value, so both should be laid out against a parent that spans the
// slider's track. Presses reach it from any child that takes touches (a wider touch area).
class Slider : public Selectable, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool on);

    float Value() const { return value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // 0 at min, 1 at max (0 when the range is empty).
    float NormalizedValue() const;
    void SetNormalizedValue(float n);

    int AddListener(std::function<void(float)> listener) { return valueChanged.Add(std::move(listener)); }
    void RemoveListener(int id) { valueChanged.Remove(id); }
    void RemoveAllListeners() { valueChanged.Clear(); }

    Element* FillRect() const { return fill.Get(); }
    void SetFillRect(Element* element);
    Element* HandleRect() const { return handle.Get(); }
    void SetHandleRect(Element* element);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPress(PointerEventData& e) override;

private:
    bool dragging = false;
    int64_t dragPointer = 0;
    float grabOffset = 0;  // the handle's centre less the finger, along the slider, while held
    void Set(float v, bool notify);
    float Constrain(float v) const;
    void SetFromPointer(const PointerEventData& e);
    void RefreshVisuals();

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    Ref<Element> fill;
    Ref<Element> handle;
    ListenerList<float> valueChanged;
};

}  // namespace engine
