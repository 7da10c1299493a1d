#pragma once

// Between the screen and the plane of an interface object. Where no camera is given, it is that of the object's
// canvas; an empty one stands for an overlay.

#include <optional>

#include "engine/math/Vector.h"
#include "engine/reflect/Ref.h"

namespace helvon {

class Camera;
class Transform;

Ref<Camera> EventCameraOf(const Transform& transform);

// Nothing when the plane is seen edge-on, lies behind the camera, or has been scaled to nothing.
std::optional<Vector2> ScreenToLocal(const Transform& transform, Vector2 screenPoint, Ref<Camera> camera);
std::optional<Vector2> ScreenToLocal(const Transform& transform, Vector2 screenPoint);
Vector2 LocalToScreen(const Transform& transform, Vector2 localPoint);

bool RectContainsScreenPoint(const Transform& transform, Vector2 screenPoint, Ref<Camera> camera);
bool RectContainsScreenPoint(const Transform& transform, Vector2 screenPoint);

}  // namespace helvon
