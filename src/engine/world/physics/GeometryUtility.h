#pragma once

#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace helvon {

class Camera;

// What lies on the side that the normal points to is inside.
struct Plane {
    Vector3 normal;
    float distance = 0;

    float GetDistanceToPoint(Vector3 point) const { return Dot(normal, point) + distance; }
};

// Tests of boxes against what a camera sees.
struct GeometryUtility {
    // Left, right, bottom, top, near and far; their normals point inward. Throws for a missing camera.
    static std::vector<Plane> CalculateFrustumPlanes(const Camera* camera);
    // Whether the box lies at least partly inside all the planes.
    static bool TestPlanesAABB(const std::vector<Plane>& planes, const Bounds& bounds);
};

}  // namespace helvon
