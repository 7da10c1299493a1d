/*
 * Scales the turn by the frame's length, so a speed of 0.33 gives 0.33 degrees a second at
 * whatever frame rate.
 */
#include "presentation/camera/CamRotator.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace helvon {

void CamRotator::OnUpdate() {
    if (isActive) GetTransform().Rotate({0, speed * Time::DeltaTime(), 0});
}

REFLECT(CamRotator, Component) {
    type.field("isActive", &CamRotator::isActive, Content).field("speed", &CamRotator::speed, Content);
}

}  // namespace helvon
