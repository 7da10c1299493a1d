/*
 * Finds where a ray enters a box by cutting it against the three pairs of faces in turn: the ray
 * is inside while it is between all of them, from the last entry to the first exit. BoxCollider
 * hands its own box to HitBox in local space.
 */
#include "engine/world/physics/BoxCollider.h"

#include <limits>

#include "engine/reflect/Reflect.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace helvon {

bool HitBox(const Bounds& box, Vector3 origin, Vector3 direction, float& distance, Vector3& normal) {
    const Vector3 low = box.Min();
    const Vector3 high = box.Max();
    const float from[] = {origin.x, origin.y, origin.z};
    const float along[] = {direction.x, direction.y, direction.z};
    const float lows[] = {low.x, low.y, low.z};
    const float highs[] = {high.x, high.y, high.z};
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    float enterSide = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing would fail; it either
        // runs between them or misses.
        if (along[axis] == 0) {
            if (from[axis] < lows[axis] || from[axis] > highs[axis]) return false;
            continue;
        }
        // Counted in lengths of the direction: from -5 with a direction of 2, a face at -1 is at
        // 2.
        float near = (lows[axis] - from[axis]) / along[axis];
        float far = (highs[axis] - from[axis]) / along[axis];
        float side = -1;
        if (near > far) {
            std::swap(near, far);
            side = 1;
        }
        if (near > enter) {
            enter = near;
            enterAxis = axis;
            enterSide = side;
        }
        leave = std::min(leave, far);
    }
    // No axis means a zero direction; a negative entry means the ray begins inside or the box lies
    // behind.
    if (enterAxis < 0 || enter > leave || enter < 0) return false;
    distance = enter;
    normal = {};
    (enterAxis == 0 ? normal.x : enterAxis == 1 ? normal.y : normal.z) = enterSide;
    return true;
}

Bounds BoxCollider::GetBounds() const {
    return TransformBounds(GetTransform().LocalToWorld(), {center, size});
}

bool BoxCollider::HitLocal(Vector3 origin, Vector3 direction, float& distance, Vector3& normal) const {
    return HitBox({center, size}, origin, direction, distance, normal);
}

REFLECT(BoxCollider, Collider) {
    type.field("center", &BoxCollider::center, Content | Lua).field("size", &BoxCollider::size, Content | Lua);
}

}  // namespace helvon
