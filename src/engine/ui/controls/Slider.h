#pragma once

#include "engine/scene/WiredEvent.h"
#include "engine/ui/controls/Selectable.h"

namespace helvon {

// A value along a track, from left to right; one that is not interactable serves as a progress bar. The fill and the
// handle move within their parents' rectangles. A fill with a filled Image keeps its size and shows the amount.
class Slider : public Selectable, public DragHandler {
public:
    float GetValue() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // From 0 to 1.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value_); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Ref<Transform> fillRect;
    Ref<Transform> handleRect;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    WiredEvent<float> onValueChanged;

protected:
    void OnEnable() override;

private:
    void OnLateUpdate() override;
    void ShowValue();

    float value_ = 0;
};

}  // namespace helvon
