/*
 * Works out what a camera sees: its rectangle in pixels, its matrices, and the ways between world,
 * viewport and screen points. The conversions all rest on PixelRect, Aspect and HalfHeightAt, so a
 * change to one of these moves the points and the projected picture together. Enabled cameras
 * stand in the current stage's list, which the static lookups read. The tables at the end offer
 * the fields and conversions to content and Lua.
 */
#include "engine/render/Camera.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Screen.h"
#include "engine/render/Stage.h"
#include "engine/scene/SceneObject.h"

namespace helvon {

Ref<Camera> Camera::Main() {
    for (Camera* camera : Stage::Current().Cameras()) {
        if (camera->GetObject().Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    const std::vector<Camera*>& cameras = Stage::Current().Cameras();
    // A list of its own, so enabling or disabling cameras while walking it does not disturb the
    // walk.
    return {cameras.begin(), cameras.end()};
}

void Camera::OnEnable() {
    Stage::Current().Add(*this);
}

void Camera::OnDisable() {
    // The stage lists plain pointers, so a camera has to leave the list when it is disabled.
    Stage::Current().Remove(*this);
}

Rect Camera::PixelRect() const {
    const Vector2 screen = Screen::Size();
    // At least one pixel a side, so that Aspect and ScreenToViewportPoint never divide by zero,
    // even for an empty rect.
    return {rect.x * screen.x, rect.y * screen.y, std::max(1.0F, rect.width * screen.x),
            std::max(1.0F, rect.height * screen.y)};
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width / pixels.height;
}

Matrix4 Camera::WorldToCamera() const {
    // Undoes the camera's placement: the inverse rotation, applied to the negated position as
    // well. An unrotated camera at (0, 0, -10) sees the world's origin at z = 10. The scale is
    // one, so the object's own scale stays out.
    const Quaternion back = GetTransform().Rotation().Inverse();
    return Matrix4::Placement(back * -GetTransform().Position(), back, Vector3::One());
}

Matrix4 Camera::Projection() const {
    // The orthographic sizes are halves: a size of 5 with an aspect of 2 shows 20 by 10 units.
    return orthographic
               ? Matrix4::Orthographic(orthographicSize * Aspect(), orthographicSize, nearClipPlane, farClipPlane)
               : Matrix4::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

float Camera::HalfHeightAt(float distance) const {
    // Half the angle spans half the height: 60 degrees at distance 10 gives 10 * tan(30°), about
    // 5.77. An orthographic view is equally high at every distance.
    return orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegreesToRadians / 2);
}

float Camera::DistanceTo(Vector3 point) const {
    // Only the part along the axis counts, so a sideways offset adds nothing and a point behind
    // gives a negative result.
    return Dot(point - GetTransform().Position(), GetTransform().Forward());
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 seen = WorldToCamera().MultiplyPoint(point);
    const float height = 2 * HalfHeightAt(seen.z);
    // A perspective view has no height in the camera's own plane, and the division below would
    // fail. Behind the camera the height is negative, which mirrors x and y; the negative z tells
    // such points apart.
    if (height == 0) return {0, 0, seen.z};
    return {seen.x / (height * Aspect()) + 0.5F, seen.y / height + 0.5F, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const float height = 2 * HalfHeightAt(point.z);
    // The reverse of WorldToViewportPoint. With an orthographic size of 5 and an aspect of 2, x =
    // 0.75 becomes 0.25 * 10 * 2 = 5 units to the right, and 5 / 20 + 0.5 is 0.75 again.
    const Vector3 seen{(point.x - 0.5F) * height * Aspect(), (point.y - 0.5F) * height, point.z};
    return GetTransform().Position() + GetTransform().Rotation() * seen;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return Vector3::From(pixels.Min() + point.XY() * pixels.Size(), point.z);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    // In the camera's own space, where the direction keeps its precision however far out the camera stands.
    const Vector2 offset = ScreenToViewportPoint(Vector3::From(point)).XY() * 2 - Vector2::One();
    // The offset runs from -1 to 1 across the view, and the slope is the sideways step for one
    // unit forward. At 60 degrees and an aspect of 2 the right edge has 2 * 0.577, about 1.15.
    // Orthographic rays are parallel, so theirs is zero.
    const Vector2 slope = orthographic ? Vector2{} : offset * Vector2{Aspect(), 1} * HalfHeightAt(1);
    return {ScreenToWorldPoint(Vector3::From(point, nearClipPlane)),
            GetTransform().Rotation() * Vector3::From(slope, 1).Normalized()};
}

REFLECT(Ray) {
    // The constructor normalises the direction, so (0, 0, 5) becomes (0, 0, 1).
    type.field("origin", &Ray::origin, Lua)
        .field("direction", &Ray::direction, Lua)
        .constructor([](Vector3 origin, Vector3 direction) { return Ray{origin, direction.Normalized()}; })
        .method("GetPoint", &Ray::GetPoint, Lua);
}

REFLECT(CameraClearFlags) {
    // The names must keep the order of the enumerators, which count from SolidColor = 2 and not
    // from 0.
    type.values({"SolidColor", "Depth", "Nothing"}, static_cast<int>(CameraClearFlags::SolidColor)).exported();
}

REFLECT(Camera, Component) {
    // Settings are open to content and Lua, derived values and conversions to Lua alone.
    // ScreenPointToRay takes a Vector3 here and drops its z.
    type.field("orthographic", &Camera::orthographic, Content | Lua)
        .field("orthographicSize", &Camera::orthographicSize, Content | Lua)
        .field("fieldOfView", &Camera::fieldOfView, Content | Lua)
        .field("nearClipPlane", &Camera::nearClipPlane, Content | Lua)
        .field("farClipPlane", &Camera::farClipPlane, Content | Lua)
        .field("depth", &Camera::depth, Content | Lua)
        .field("cullingMask", &Camera::cullingMask, Content | Lua)
        .field("clearFlags", &Camera::clearFlags, Content | Lua)
        .field("backgroundColor", &Camera::backgroundColor, Content | Lua)
        .field("rect", &Camera::rect, Content | Lua)
        .property("main", &Camera::Main, Lua)
        .property("allCameras", &Camera::All, Lua)
        .property("aspect", &Camera::Aspect, Lua)
        .property("pixelRect", &Camera::PixelRect, Lua)
        .method("WorldToViewportPoint", &Camera::WorldToViewportPoint, Lua)
        .method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint, Lua)
        .method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint, Lua)
        .method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint, Lua)
        .method("WorldToScreenPoint", &Camera::WorldToScreenPoint, Lua)
        .method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint, Lua)
        .extension(
            "ScreenPointToRay", [](Camera& self, Vector3 point) { return self.ScreenPointToRay(point.XY()); }, Lua);
}

}  // namespace helvon
