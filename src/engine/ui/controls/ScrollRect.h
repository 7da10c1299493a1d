#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"
#include "engine/ui/events/PointerEvent.h"

namespace helvon {

// Lets the pointer drag `content` behind a viewport. It only moves the content: clipping is a mask's work.
class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // (0, 0) with the content's lower left corner in view, (1, 1) with its upper right.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position) { ScrollTo(0, position); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { ScrollTo(1, position); }
    void StopMovement() { velocity = {}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

    Ref<Transform> content;
    Ref<Transform> viewport;  // This object, unless content names another.
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1F;  // About how long the spring back takes, in seconds.
    bool inertia = true;
    float decelerationRate = 0.135F;  // What is left of the speed after a second.
    float scrollSensitivity = 60;     // How far one notch of the wheel goes.
    Vector2 velocity;
    // With the normalized position, in every frame in which the content has moved or changed its size.
    WiredEvent<Vector2> onValueChanged;

protected:
    void OnDisable() override;

private:
    // How far the content may still go: it has reached an end when one of the two is 0.
    struct Slack {
        float back;     // Not above 0 while the content covers the view.
        float forward;  // Not below 0 while it does.
    };

    void OnLateUpdate() override;

    const Transform& View() const { return viewport ? *viewport : GetTransform(); }
    bool Moves(int axis) const { return axis == 0 ? horizontal : vertical; }
    Slack SlackOf(int axis) const;
    // How far past an end the content would be after that move.
    float Overshoot(int axis, float move = 0) const;
    void MoveBy(int axis, float distance);
    void ScrollTo(int axis, float position);
    void Coast(int axis, float seconds);

    bool isDragging_ = false;
    Vector2 grabPoint_;
    Vector2 grabPosition_;
    Rect lastPlacement_;
};

}  // namespace helvon
