/*
 * Gives a mesh its world bounds and finds where a ray in the mesh's local space first meets a
 * front face. The ray is tried against the mesh's box first and then against each triangle in
 * turn, keeping the nearest hit. Without a mesh the collider is a point that no ray hits.
 */
#include "engine/world/physics/MeshCollider.h"

#include <limits>

#include "engine/reflect/Reflect.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/world/physics/BoxCollider.h"

namespace helvon {

Bounds MeshCollider::GetBounds() const {
    if (!sharedMesh) return {GetTransform().Position(), {}};
    return TransformBounds(GetTransform().LocalToWorld(), sharedMesh->GetBounds());
}

// The result is in multiples of the direction's length, since the direction is not normalized
// here. The caller may read distance and normal only after true: a miss can leave distance at
// infinity.
bool MeshCollider::HitLocal(Vector3 origin, Vector3 direction, float& distance, Vector3& normal) const {
    if (!sharedMesh) return false;
    const Mesh& mesh = *sharedMesh;
    mesh.Check();
    // Most rays miss the whole mesh; the box tells at once. A ray that begins inside it still goes on.
    const Bounds box = mesh.GetBounds();
    // The small padding gives a flat mesh, whose box has no thickness along one axis, some depth
    // to hit.
    const Bounds padded{box.center, box.size + Vector3::One() * 1e-4F};
    float boxDistance = 0;
    Vector3 boxNormal;
    const Vector3 low = padded.Min();
    const Vector3 high = padded.Max();
    const bool isInside = origin.x >= low.x && origin.y >= low.y && origin.z >= low.z && origin.x <= high.x &&
                          origin.y <= high.y && origin.z <= high.z;
    if (!isInside && !HitBox(padded, origin, direction, boxDistance, boxNormal)) return false;

    bool found = false;
    distance = std::numeric_limits<float>::infinity();
    // Adding 2 to i, rather than subtracting from the unsigned size, keeps an empty list from
    // wrapping around. One or two leftover indices are ignored.
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.triangles[i]];
        const Vector3 b = mesh.vertices[mesh.triangles[i + 1]];
        const Vector3 c = mesh.vertices[mesh.triangles[i + 2]];
        const Vector3 face = Cross(b - a, c - a);
        if (Dot(face, direction) >= 0) continue;  // Seen from behind, or edge on.
        const Vector3 ab = b - a;
        const Vector3 ac = c - a;
        const Vector3 p = Cross(direction, ac);
        const float determinant = Dot(ab, p);
        if (determinant == 0) continue;
        const Vector3 fromA = origin - a;
        // u and v are the weights of b and c at the crossing point; it lies in the triangle when
        // neither is negative and their sum is at most 1.
        const float u = Dot(fromA, p) / determinant;
        if (u < 0 || u > 1) continue;
        const Vector3 q = Cross(fromA, ab);
        const float v = Dot(direction, q) / determinant;
        if (v < 0 || u + v > 1) continue;
        const float t = Dot(ac, q) / determinant;
        // A negative t lies behind the origin. On equal distances the earlier triangle keeps the
        // hit.
        if (t >= 0 && t < distance) {
            distance = t;
            normal = face.Normalized();
            found = true;
        }
    }
    return found;
}

REFLECT(MeshCollider, Collider) {
    type.field("sharedMesh", &MeshCollider::sharedMesh, Content | Lua);
}

}  // namespace helvon
