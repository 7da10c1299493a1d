/*
 * Converts points between the screen and an object's plane by meeting a ray with that plane. The
 * overloads without a camera look up that of the root canvas and pass it on. The rectangle tests
 * build on ScreenToLocal, so a point that misses the plane counts as outside.
 */
#include "engine/ui/graphics/ScreenPoints.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Canvas.h"

namespace helvon {

Ref<Camera> EventCameraOf(const Transform& transform) {
    const Ref<Canvas> canvas = Canvas::RootOf(transform);
    return canvas ? canvas->EventCamera() : nullptr;
}

std::optional<Vector2> ScreenToLocal(const Transform& transform, Vector2 screenPoint, Ref<Camera> camera) {
    const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vector3::From(screenPoint)};
    // Solves origin + direction * distance = position + right * x + up * y. The object's own z axis has no part in
    // it, because flat things are often scaled with a z of zero.
    const Matrix4& toWorld = transform.LocalToWorld();
    const Vector3 right = toWorld.Column(0);
    const Vector3 up = toWorld.Column(1);
    const Vector3 offset = ray.origin - toWorld.Column(3);
    const Vector3 normal = Cross(right, up);
    // The determinant of the system, which Cramer's rule divides by. With right (2, 0, 0), up (0,
    // 2, 0), direction (0, 0, 1) and an offset of (10, 4, 0) it is 4, and the result is (20, 8) /
    // 4 = (5, 2).
    const float facing = Dot(normal, ray.direction);
    // Rejects zero, subnormal, infinite and NaN values. The distance along the ray is the negative
    // of this quotient, so a positive quotient lies behind the camera; without a camera, either
    // side counts.
    if (!std::isnormal(facing) || (camera && Dot(normal, offset) / facing > 0)) return std::nullopt;
    return Vector2{Dot(Cross(offset, up), ray.direction), Dot(Cross(right, offset), ray.direction)} / facing;
}

std::optional<Vector2> ScreenToLocal(const Transform& transform, Vector2 screenPoint) {
    return ScreenToLocal(transform, screenPoint, EventCameraOf(transform));
}

Vector2 LocalToScreen(const Transform& transform, Vector2 localPoint) {
    const Vector3 point = transform.TransformPoint(Vector3::From(localPoint));
    const Ref<Camera> camera = EventCameraOf(transform);
    // Without a camera, world coordinates serve as screen coordinates.
    return (camera ? camera->WorldToScreenPoint(point) : point).XY();
}

bool RectContainsScreenPoint(const Transform& transform, Vector2 screenPoint, Ref<Camera> camera) {
    const std::optional<Vector2> local = ScreenToLocal(transform, screenPoint, camera);
    return local && transform.GetRect().Contains(*local);
}

bool RectContainsScreenPoint(const Transform& transform, Vector2 screenPoint) {
    return RectContainsScreenPoint(transform, screenPoint, EventCameraOf(transform));
}

}  // namespace helvon
