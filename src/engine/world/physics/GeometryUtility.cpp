/*
 * Derives six world-space planes from a camera's combined matrix and tests axis-aligned boxes
 * against such a list. The box test relies on the planes' normals pointing inward, so a negative
 * distance means outside. Both steps are registered for Lua together with the plane type.
 */
#include "engine/world/physics/GeometryUtility.h"

#include <cmath>

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"

namespace helvon {

std::vector<Plane> GeometryUtility::CalculateFrustumPlanes(const Camera* camera) {
    if (!camera) throw Error("there is no camera whose view to take");
    const Matrix4 view = camera->Projection() * camera->WorldToCamera();
    // The matrix is stored column by column, so the entries of one row lie 4 apart: row 3 is m[3],
    // m[7], m[11], m[15].
    const auto row = [&](size_t r) { return Vector4{view.m[r], view.m[4 + r], view.m[8 + r], view.m[12 + r]}; };
    const Vector4 w = row(3);
    std::vector<Plane> planes;
    // Each side of the clip volume, -w <= x, y, z <= w, turned back into the world.
    for (const size_t axis : {0U, 1U, 2U}) {
        const Vector4 r = row(axis);
        for (const float sign : {1.0F, -1.0F}) {
            // For x, sign 1 gives w + x >= 0, the left side, and sign -1 gives w - x >= 0, the
            // right.
            const Vector3 normal{w.x + sign * r.x, w.y + sign * r.y, w.z + sign * r.z};
            const float length = normal.Magnitude();
            // Normal and offset are divided by the same length, which makes plane distances world
            // distances.
            planes.push_back({normal / length, (w.w + sign * r.w) / length});
        }
    }
    return planes;
}

// If even the furthest corner is behind a plane, the whole box is. A box that only touches a plane
// passes, as does any box when the list is empty.
bool GeometryUtility::TestPlanesAABB(const std::vector<Plane>& planes, const Bounds& bounds) {
    const Vector3 half = bounds.size / 2;
    for (const Plane& plane : planes) {
        // The corner that lies furthest along the normal.
        const Vector3 corner =
            bounds.center + Vector3{std::copysign(half.x, plane.normal.x), std::copysign(half.y, plane.normal.y),
                                    std::copysign(half.z, plane.normal.z)};
        if (plane.GetDistanceToPoint(corner) < 0) return false;
    }
    return true;
}

REFLECT(Plane) {
    type.field("normal", &Plane::normal, Lua)
        .field("distance", &Plane::distance, Lua)
        .method("GetDistanceToPoint", &Plane::GetDistanceToPoint, Lua);
}

REFLECT(GeometryUtility) {
    type.method("CalculateFrustumPlanes", &GeometryUtility::CalculateFrustumPlanes, Lua)
        .method("TestPlanesAABB", &GeometryUtility::TestPlanesAABB, Lua);
}

}  // namespace helvon
