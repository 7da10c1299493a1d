/*
 * Turns a pointer drag into rotation: the pointer events switch a flag, and the frame update turns
 * the object while it is set.
 */
#include "presentation/camera/CamRotate.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace helvon {
namespace {

// Pixels of sideways movement to one unit of the horizontal pointer axis.
constexpr float kPixelsPerAxisUnit = 20;

}  // namespace

void CamRotate::OnPointerDown(const PointerEvent&) {
    roate = true;
    Log::Info("collider");
}

void CamRotate::OnPointerUp(const PointerEvent&) {
    roate = false;
    Log::Info("Out of collider");
}

void CamRotate::OnUpdate() {
    // The button is checked too, so a release that brought no event still stops the turning.
    if (!roate || !Input::GetMouseButton()) return;
    const float axis = Input::MouseDelta().x / kPixelsPerAxisUnit;
    // With RoatedSpeed 1000, 20 pixels in a 0.02 second frame give 20 degrees.
    GetTransform().Rotate({0, axis * RoatedSpeed * Time::DeltaTime(), 0});
}

REFLECT(CamRotate, Component) {
    type.field("roate", &CamRotate::roate, Content).field("RoatedSpeed", &CamRotate::RoatedSpeed, Content);
}

}  // namespace helvon
