/*
 * Tests a ray against a capsule as a tube plus two end balls and keeps the nearest crossing. The
 * work is done in the object's own space, around a segment from bottom to top that all points of
 * the surface are one radius away from.
 */
#include "engine/world/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Reflect.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace helvon {
namespace {

// The nearer crossing of a ray with a ball, from outside.
bool HitBall(Vector3 ballCenter, float radius, Vector3 origin, Vector3 direction, float& distance) {
    // Solves a quadratic with b as half the usual middle term, so no factors of 2 or 4 appear.
    // Radius 1 seen from 3 away with a unit direction gives a 1, b -3, c 8 and a distance of 2.
    const Vector3 offset = origin - ballCenter;
    const float a = Dot(direction, direction);
    const float b = Dot(offset, direction);
    const float c = Dot(offset, offset) - radius * radius;
    const float discriminant = b * b - a * c;
    if (a == 0 || discriminant < 0 || c < 0) return false;
    distance = (-b - std::sqrt(discriminant)) / a;
    return distance >= 0;
}

}  // namespace

// A direction other than 0 or 2 stands for y.
Vector3 CapsuleCollider::Axis() const {
    return direction == 0 ? Vector3::Right() : direction == 2 ? Vector3::Forward() : Vector3::Up();
}

Bounds CapsuleCollider::GetBounds() const {
    const Vector3 axis = Axis();
    const float length = std::max(height, 2 * radius);
    // The default radius 0.5 and height 2 along y give (1, 2, 1).
    const Vector3 size = Vector3::One() * (2 * radius) + axis * (length - 2 * radius);
    return TransformBounds(GetTransform().LocalToWorld(), {center, size});
}

bool CapsuleCollider::HitLocal(Vector3 origin, Vector3 along, float& distance, Vector3& normal) const {
    const Vector3 axis = Axis();
    // Half the segment between the ball centres. A height below twice the radius gives 0, and the
    // capsule becomes a ball.
    const float half = std::max(0.0F, height / 2 - radius);
    const Vector3 bottom = center - axis * half;
    const Vector3 top = center + axis * half;
    // Whether the ray begins inside.
    const float atOrigin = std::clamp(Dot(origin - bottom, axis), 0.0F, 2 * half);
    if ((origin - (bottom + axis * atOrigin)).SqrMagnitude() <= radius * radius) return false;

    bool found = false;
    distance = std::numeric_limits<float>::infinity();
    // The side: the ray and the axis seen across the axis.
    const Vector3 offset = origin - bottom;
    // With the part along the axis taken out, the tube is a circle and the test is that of
    // HitBall. A ray parallel to the axis leaves a at zero, and only the balls can be hit.
    const Vector3 flatAlong = along - axis * Dot(along, axis);
    const Vector3 flatOffset = offset - axis * Dot(offset, axis);
    const float a = Dot(flatAlong, flatAlong);
    const float b = Dot(flatOffset, flatAlong);
    const float c = Dot(flatOffset, flatOffset) - radius * radius;
    const float discriminant = b * b - a * c;
    if (a > 0 && discriminant >= 0) {
        const float t = (-b - std::sqrt(discriminant)) / a;
        // The tube is endless in this test, so a crossing counts only between the ball centres.
        const float rise = Dot(offset + along * t, axis);
        if (t >= 0 && rise >= 0 && rise <= 2 * half) {
            distance = t;
            found = true;
        }
    }
    for (const Vector3 end : {bottom, top}) {
        float t = 0;
        if (HitBall(end, radius, origin, along, t) && t < distance) {
            distance = t;
            found = true;
        }
    }
    if (!found) return false;
    const Vector3 point = origin + along * distance;
    // The nearest point of the segment gives the normal for tube and balls alike.
    const float onAxis = std::clamp(Dot(point - bottom, axis), 0.0F, 2 * half);
    normal = (point - (bottom + axis * onAxis)).Normalized();
    return true;
}

REFLECT(CapsuleCollider, Collider) {
    type.field("center", &CapsuleCollider::center, Content | Lua)
        .field("radius", &CapsuleCollider::radius, Content | Lua)
        .field("height", &CapsuleCollider::height, Content | Lua)
        .field("direction", &CapsuleCollider::direction, Content | Lua);
}

}  // namespace helvon
