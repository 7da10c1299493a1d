#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace helvon {

enum class CameraClearFlags { SolidColor = 2, Depth, Nothing };

// Looks along its object's z axis, whatever the object's scale. Cameras draw in the order of their depth, the lowest
// first. A viewport point runs from (0, 0) at the lower left of the camera's rectangle to (1, 1); the z of a screen or
// viewport point is the distance before the camera, in world units.
class Camera : public Component {
public:
    // The first enabled camera with the tag "MainCamera"; empty when there is none.
    static Ref<Camera> Main();
    // The enabled cameras, in the order in which they draw.
    static std::vector<Ref<Camera>> All();

    Rect PixelRect() const;
    float Aspect() const;
    Matrix4 WorldToCamera() const;
    Matrix4 Projection() const;
    // Half the height of what it sees at that distance.
    float HalfHeightAt(float distance) const;
    // How far the point lies before the camera, along its axis.
    float DistanceTo(Vector3 point) const;

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }
    Vector3 ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }
    // Begins on the near plane.
    Ray ScreenPointToRay(Vector2 point) const;

    bool orthographic = false;
    float orthographicSize = 5;  // Half the height.
    float fieldOfView = 60;      // Vertical, in degrees.
    float nearClipPlane = 0.3F;
    float farClipPlane = 1000;
    float depth = 0;
    int cullingMask = Layers::kEverything;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color::Black();
    Rect rect{0, 0, 1, 1};  // As fractions of the screen.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace helvon
