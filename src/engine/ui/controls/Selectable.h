#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEvent.h"

namespace helvon {

class Graphic;

// What all controls share: whether they take input, and showing a press by a tint and a squeeze.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    bool GetInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // False also below a CanvasGroup that is not interactable.
    bool TakesInput() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    Ref<Graphic> targetGraphic;  // The object's own graphic, unless content names another.
    Color pressedColor{0.82F, 0.82F, 0.82F, 1};
    Color disabledColor{0.62F, 0.62F, 0.62F, 0.75F};
    float pressedScale = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(bool pressed);

    bool interactable_ = true;
    bool held_ = false;
    bool looksPressed_ = false;
    Vector3 restScale_;
};

}  // namespace helvon
