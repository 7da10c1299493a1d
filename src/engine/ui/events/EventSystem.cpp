/*
 * Gives components and Lua a static way to the pointer state, which lives in the PointerRouter of
 * the current World. An enabled EventSystem does no more than enter itself in the router's list,
 * and the router handles input only while that list is not empty. The static methods forward to
 * the router and need no instance.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/PointerRouter.h"

namespace helvon {
namespace {

PointerRouter& Router() {
    return World::Current().Get<PointerRouter>();
}

}  // namespace

Ref<EventSystem> EventSystem::Current() {
    // The list is in the order of enabling; when the first is disabled, the next takes its place.
    return Router().systems.empty() ? nullptr : Router().systems.front();
}

Ref<SceneObject> EventSystem::Raycast(Vector2 screenPoint) {
    return Router().Raycast(screenPoint);
}

void EventSystem::AddRaycaster(Raycaster raycaster) {
    // Asked in the order of adding, and only where neither a Gui button nor a graphic lies.
    Router().raycasters.push_back(std::move(raycaster));
}

bool EventSystem::IsPointerOverObject() {
    // Casts anew at the present mouse position instead of using the hit of the last hover.
    return static_cast<bool>(Raycast(Input::MousePosition()));
}

Ref<SceneObject> EventSystem::Selected() {
    return Router().Selected();
}

void EventSystem::Select(Ref<SceneObject> object) {
    Router().Select(object);
}

void EventSystem::OnEnable() {
    Router().systems.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Router().systems, this);
}

REFLECT(EventSystem, Component) {
    type.property("current", &EventSystem::Current, Lua)
        .property("selected", &EventSystem::Selected, &EventSystem::Select, Lua)
        .method("Raycast", &EventSystem::Raycast, Lua)
        .method("IsPointerOverObject", &EventSystem::IsPointerOverObject, Lua);
}

REFLECT(PointerEvent) {
    type.field("position", &PointerEvent::position, Lua)
        .field("delta", &PointerEvent::delta, Lua)
        .field("pressPosition", &PointerEvent::pressPosition, Lua)
        .field("scrollDelta", &PointerEvent::scrollDelta, Lua)
        .field("dragging", &PointerEvent::dragging, Lua)
        .field("hit", &PointerEvent::hit, Lua);
}

}  // namespace helvon
