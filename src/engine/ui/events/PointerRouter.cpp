/*
 * Turns each frame's input into calls on handler components. Hover finds the object under the
 * pointer, Press picks from it the targets for up, click and drag, and Drag and Release work with
 * those targets until the press ends. They share one event_, so its hit must be fresh before a
 * press reads it. Nearest chooses the receiving object and Send calls the handlers on it.
 */
#include "engine/ui/events/PointerRouter.h"

#include "engine/core/Guard.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/GraphicRaycaster.h"
#include "engine/ui/graphics/Gui.h"

namespace helvon {
namespace {

template <class Handler>
Handler* AsHandler(Component* component) {
    // The handler types are no Components themselves, so it takes a dynamic_cast to get across
    // from one base to the other.
    return component && component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
}

// The nearest object, from `start` upward, that has one of the handlers.
template <class... Handlers>
Ref<SceneObject> Nearest(Ref<SceneObject> start) {
    for (Ref<Transform> place = start ? &start->GetTransform() : nullptr; place; place = place->Parent()) {
        for (const auto& component : place->GetObject().Components()) {
            if ((AsHandler<Handlers>(component.get()) || ...)) return place->GetObject();
        }
    }
    return nullptr;
}

template <class Handler>
void Send(Ref<SceneObject> target, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event) {
    if (!target) return;
    // Each component is checked when its turn comes, so one that an earlier handler has disabled
    // gets no call.
    for (const Ref<Component> candidate : target->GetComponents<Component>()) {
        Component* component = candidate.Get();
        if (Handler* handler = AsHandler<Handler>(component)) {
            Guard([&] { (handler->*handle)(event); }, [&] { return component->Path(); });
        }
    }
}

}  // namespace

PointerRouter::PointerRouter() {
    // Services take their turns in the order of their making, and the input state must have had its own.
    Input::HasPending();
}

void PointerRouter::OnPhase(Phase phase) {
    // With no system enabled nothing is sent, and the targets of a press stay as they are.
    if (phase != Phase::Input || systems.empty()) return;
    event_.position = Input::MousePosition();
    event_.delta = Input::MouseDelta();
    event_.scrollDelta = Input::ScrollDelta();

    const bool isScrolling = event_.scrollDelta != Vector2{};
    // Comes before Press, which reads the hit. Without touch, movement or scrolling the earlier
    // hit stands.
    if (Input::FirstTouch() || event_.delta != Vector2{} || isScrolling) Hover();
    if (Input::GetMouseButtonDown()) Press();
    if (Input::FirstTouch() && event_.delta != Vector2{}) Drag();
    if (Input::GetMouseButtonUp()) Release();
    if (isScrolling) Send(Nearest<ScrollHandler>(event_.hit), &ScrollHandler::OnScroll, event_);
    Send(selected_, &UpdateSelectedHandler::OnUpdateSelected, event_);
}

Ref<SceneObject> PointerRouter::Raycast(Vector2 screenPoint) const {
    // A Gui button covers what lies behind it, so the answer there is none.
    if (Gui::HasButtonAt(screenPoint)) return nullptr;
    if (const Ref<Graphic> graphic = GraphicRaycaster::TopmostAt(screenPoint)) return graphic->GetObject();
    for (const EventSystem::Raycaster& raycaster : raycasters) {
        if (const Ref<SceneObject> object = raycaster(screenPoint)) return object;
    }
    return nullptr;
}

void PointerRouter::Select(Ref<SceneObject> object) {
    // Replaced before the events go out, so a handler of OnDeselect that asks for the selection
    // gets the new one.
    const Ref<SceneObject> before = std::exchange(selected_, object);
    if (before == object) return;
    Send(before, &DeselectHandler::OnDeselect, event_);
    Send(selected_, &SelectHandler::OnSelect, event_);
}

void PointerRouter::Hover() {
    event_.hit = Raycast(event_.position);
    // Searching for either handler gives enter and exit the same object. Moving between two
    // children of it sends nothing.
    const Ref<SceneObject> before =
        std::exchange(hovered_, Nearest<PointerEnterHandler, PointerExitHandler>(event_.hit));
    if (before == hovered_) return;
    Send(before, &PointerExitHandler::OnPointerExit, event_);
    Send(hovered_, &PointerEnterHandler::OnPointerEnter, event_);
}

void PointerRouter::Press() {
    event_.pressPosition = event_.position;
    event_.dragging = false;
    // Each target is sought separately and may be another object: on a button in a list, the click
    // can go to the button and the drag to the list.
    upTarget_ = Nearest<PointerUpHandler>(event_.hit);
    clickTarget_ = Nearest<PointerClickHandler>(event_.hit);
    dragTarget_ = Nearest<DragHandler>(event_.hit);
    // A press where no SelectHandler is found clears the selection.
    Select(Nearest<SelectHandler>(event_.hit));
    Send(Nearest<PointerDownHandler>(event_.hit), &PointerDownHandler::OnPointerDown, event_);
}

void PointerRouter::Drag() {
    if (!dragTarget_) return;
    if (!event_.dragging) {
        // Measured from the press, not from frame to frame: 6 across and 7 up is about 9.2 and
        // still no drag, 6 and 8 is 10 and starts one. Once begun, it lasts until the release,
        // even back at the start.
        if (Distance(event_.position, event_.pressPosition) < kDragThreshold) return;
        event_.dragging = true;
        Send(dragTarget_, &BeginDragHandler::OnBeginDrag, event_);
        // Dragging a list by one of its buttons is no click on that button.
        if (clickTarget_ != dragTarget_) clickTarget_ = nullptr;
        // Emptying the target here keeps Release from sending a second OnPointerUp.
        if (upTarget_ != dragTarget_) Send(std::exchange(upTarget_, nullptr), &PointerUpHandler::OnPointerUp, event_);
    }
    Send(dragTarget_, &DragHandler::OnDrag, event_);
}

void PointerRouter::Release() {
    const Ref<SceneObject> clicked = std::exchange(clickTarget_, nullptr);
    // A click needs the same object at press and release. It is decided before OnPointerUp, whose
    // handler might change the hierarchy. If both are empty, Send does nothing.
    const bool isClick = clicked == Nearest<PointerClickHandler>(event_.hit);
    Send(std::exchange(upTarget_, nullptr), &PointerUpHandler::OnPointerUp, event_);
    if (isClick) Send(clicked, &PointerClickHandler::OnPointerClick, event_);
    // The flag is cleared only afterwards, so OnEndDrag still sees dragging as true.
    if (event_.dragging) Send(dragTarget_, &EndDragHandler::OnEndDrag, event_);
    dragTarget_ = nullptr;
    event_.dragging = false;
}

}  // namespace helvon
