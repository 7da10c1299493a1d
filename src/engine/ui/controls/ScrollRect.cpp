/*
 * Moves a content transform behind a view by drag, wheel, inertia or script. SlackOf measures how
 * far the content may go each way, Overshoot tells how much of a move passes that limit, and
 * MoveBy applies what the caller has left of it. A drag places the content relative to where it
 * was grabbed, while OnLateUpdate measures its speed; after the release Coast uses that speed up.
 * OnLateUpdate is also the one place that raises onValueChanged, by comparing the placement with
 * that of the frame before.
 */
#include "engine/ui/controls/ScrollRect.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/ScreenPoints.h"
#include "engine/ui/layout/Layout.h"

namespace helvon {
namespace {

constexpr float kRestingSpeed = 1;
constexpr float kRestingDistance = 0.01F;
// How quickly the measured speed follows the pointer during a drag, for each second.
constexpr float kSpeedResponse = 15;

// The further past its end the content is pulled, the less it gives; never as much as the view's size.
float Stretch(float pull, float viewSize) {
    // Pulling 100 past the end of a view of 100 moves the content by 100 * 50 / 150, about 33. The
    // test for 0 also avoids 0 / 0 when the view has no size.
    const float give = std::abs(pull) / 2;
    return give == 0 ? 0 : std::copysign(viewSize * give / (viewSize + give), pull);
}

}  // namespace

// Both values are moves along the axis. For a view from 0 to 100 and content from -50 to 250, back
// is -150 and forward is 50.
ScrollRect::Slack ScrollRect::SlackOf(int axis) const {
    const Rect view = View().GetRect();
    const auto inView = [&](Vector2 corner) {
        Vector3 point = Vector3::From(corner);
        // Step by step, so that a panel which is scaled to nothing as it opens still knows its ends.
        for (Ref<Transform> place = content; place && place.Get() != &View(); place = place->Parent()) {
            point = place->LocalPosition() + place->LocalScale() * point;
        }
        return point[axis];
    };
    const float back = view.Max()[axis] - inView(content->GetRect().Max());
    const float forward = view.Min()[axis] - inView(content->GetRect().Min());
    // Content that covers the view ends up here. For shorter content the two change places, and
    // both become the single move that brings it to rest.
    if (back <= forward) return {back, forward};
    // Content that is shorter than the view rests where its pivot says.
    const float rest = Lerp(forward, back, content->Pivot()[axis]);
    return {rest, rest};
}

// With slack from -150 to 50, a move of 70 overshoots by 20. A move of 0 tells how far the content
// is past an end already. Tiny distances count as none, so that rounding does not keep the spring
// going.
float ScrollRect::Overshoot(int axis, float move) const {
    if (movementType == MovementType::Unrestricted) return 0;
    const Slack slack = SlackOf(axis);
    const float overshoot = move - Clamp(move, slack.back, slack.forward);
    return std::abs(overshoot) < kRestingDistance ? 0 : overshoot;
}

void ScrollRect::MoveBy(int axis, float distance) {
    Vector2 position = content->AnchoredPosition();
    position[axis] += distance;
    content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::NormalizedPosition() const {
    Vector2 position;
    for (int axis = 0; content && axis < 2; ++axis) {
        const Slack slack = SlackOf(axis);
        // With back -150 and forward 50 this gives 50 / 200 = 0.25. It leaves the range from 0 to
        // 1 while the content is pulled past an end, and is 0 when there is nothing to scroll,
        // which also avoids a division by 0.
        position[axis] = slack.forward > slack.back ? slack.forward / (slack.forward - slack.back) : 0;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    ScrollTo(0, position.x);
    ScrollTo(1, position.y);
}

void ScrollRect::ScrollTo(int axis, float position) {
    if (!content) return;
    // The slack depends on the sizes of content and view, so pending layout is done before it is
    // measured.
    Layout::Rebuild();
    const Slack slack = SlackOf(axis);
    // The reverse of NormalizedPosition: 0 applies the whole forward slack and brings the lower
    // end into view, 1 applies the back slack.
    MoveBy(axis, LerpUnclamped(slack.forward, slack.back, position));
    velocity[axis] = 0;
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = ScreenToLocal(View(), event.position);
    isDragging_ = IsActiveAndEnabled() && content && point;
    if (!isDragging_) return;
    grabPoint_ = *point;
    grabPosition_ = content->AnchoredPosition();
    velocity = {};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = ScreenToLocal(View(), event.position);
    if (!isDragging_ || !content || !point) return;
    for (const int axis : {0, 1}) {
        if (!Moves(axis)) continue;
        // The target is worked out from the grab point each time, not from the last event, so the
        // stretch does not build up and the content returns exactly as the pointer does.
        const float move = (grabPosition_ + *point - grabPoint_ - content->AnchoredPosition())[axis];
        const float pull = Overshoot(axis, move);
        const float give = movementType == MovementType::Elastic ? Stretch(pull, View().GetRect().Size()[axis]) : 0;
        // The part past the end is taken off and, for Elastic, given back reduced. Clamped stops
        // dead at the end.
        MoveBy(axis, move - pull + give);
    }
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    isDragging_ = false;
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    if (!content || (!horizontal && !vertical)) return;
    // The wheel drives the vertical axis if that is enabled, otherwise the horizontal one.
    const int axis = vertical ? 1 : 0;
    const float move =
        (vertical ? -event.scrollDelta.y : event.scrollDelta.y - event.scrollDelta.x) * scrollSensitivity;
    // The wheel stops at the end even for Elastic, and a running coast is cancelled.
    MoveBy(axis, move - Overshoot(axis, move));
    velocity = {};
}

void ScrollRect::OnDisable() {
    isDragging_ = false;
    velocity = {};
}

void ScrollRect::OnLateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    // A frame without time is skipped, because the speed below is a distance divided by seconds.
    if (!content || seconds <= 0) return;
    if (!isDragging_) {
        for (const int axis : {0, 1}) Coast(axis, seconds);
    } else if (inertia) {
        // This has to come before lastPlacement_ is replaced, as its Min is still the position of
        // the last frame. At 30 frames a second the factor is 0.5, so the speed goes half way to
        // the new measurement.
        velocity =
            Lerp(velocity, (content->AnchoredPosition() - lastPlacement_.Min()) / seconds, seconds * kSpeedResponse);
    }

    const Vector2 position = content->AnchoredPosition();
    const Rect placement{position.x, position.y, content->GetRect().width, content->GetRect().height};
    if (std::exchange(lastPlacement_, placement) != placement) onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::Coast(int axis, float seconds) {
    float& speed = velocity[axis];
    if (!Moves(axis)) {
        speed = 0;
        return;
    }
    if (const float overshoot = Overshoot(axis); overshoot != 0 && movementType == MovementType::Elastic) {
        // SmoothDamp gives the overshoot that should remain and updates the speed through the
        // reference. If 20 is to become 15, the content moves by -5.
        MoveBy(axis, SmoothDamp(overshoot, 0.0F, speed, elasticity, seconds) - overshoot);
        return;
    }
    // The decay does not depend on the frame rate: at a rate of 0.135 a speed of 1000 is 135 after
    // a second, in however many frames.
    speed = inertia && std::abs(speed) >= kRestingSpeed ? speed * std::pow(decelerationRate, seconds) : 0;
    // For Clamped this also brings content back that is past an end without any speed, for
    // instance after it has shrunk. Elastic may run past the end here and is sprung back from the
    // next frame on.
    const float stop = movementType == MovementType::Clamped ? Overshoot(axis, speed * seconds) : 0;
    MoveBy(axis, speed * seconds - stop);
    if (stop != 0) speed = 0;
}

REFLECT(ScrollRect::MovementType) {
    type.exported().values({"Unrestricted", "Elastic", "Clamped"});
}

REFLECT(ScrollRect, Component) {
    type.field("content", &ScrollRect::content, Content | Lua)
        .field("viewport", &ScrollRect::viewport, Content | Lua)
        .field("horizontal", &ScrollRect::horizontal, Content | Lua)
        .field("vertical", &ScrollRect::vertical, Content | Lua)
        .field("movementType", &ScrollRect::movementType, Content | Lua)
        .field("elasticity", &ScrollRect::elasticity, Content | Lua)
        .field("inertia", &ScrollRect::inertia, Content | Lua)
        .field("decelerationRate", &ScrollRect::decelerationRate, Content | Lua)
        .field("scrollSensitivity", &ScrollRect::scrollSensitivity, Content | Lua)
        .field("velocity", &ScrollRect::velocity, Lua)
        .event<&ScrollRect::onValueChanged>("onValueChanged")
        .property("normalizedPosition", &ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition, Lua)
        .property("horizontalNormalizedPosition", &ScrollRect::HorizontalNormalizedPosition,
                  &ScrollRect::SetHorizontalNormalizedPosition, Lua)
        .property("verticalNormalizedPosition", &ScrollRect::VerticalNormalizedPosition,
                  &ScrollRect::SetVerticalNormalizedPosition, Lua)
        .method("StopMovement", &ScrollRect::StopMovement, Content | Lua);
}

}  // namespace helvon
