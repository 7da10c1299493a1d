/*
 * Enters enabled colliders in ColliderSet and casts world rays against them. Raycast takes the ray
 * into the object's space, leaves the shape itself to HitLocal, and brings the result back to the
 * world.
 */
#include "engine/world/physics/Collider.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/world/physics/ColliderSet.h"

namespace helvon {

// Null when the hit holds no collider.
Ref<Transform> RaycastHit::GetTransform() const {
    return collider ? Ref<Transform>(&collider->GetTransform()) : nullptr;
}

void Collider::OnEnable() {
    ColliderSet::Current().Add(*this);
}

// ColliderSet keeps bare pointers, so a collider must leave it before it is destroyed.
void Collider::OnDisable() {
    ColliderSet::Current().Remove(*this);
}

bool Collider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    const Matrix4 toLocal = toWorld.Inverse();
    const Vector3 origin = toLocal.MultiplyPoint(ray.origin);
    // One unit of this direction is one unit of the world's along the ray, so distances carry over.
    const Vector3 direction = toLocal.MultiplyVector(ray.direction);
    // At scale 2, a ray from 5 away starts at 2.5 with a direction of 0.5; a unit box's face at
    // 0.5 is then 4 off, as in the world.
    float distance = 0;
    Vector3 normal;
    // The hit is left untouched on a miss.
    if (!HitLocal(origin, direction, distance, normal) || distance < 0 || distance > maxDistance) return false;
    const Ref<Collider> self = const_cast<Collider*>(this);
    // Normals turn with the inverse transpose of the placement.
    const Vector3 turned{Dot(normal, toLocal.Column(0)), Dot(normal, toLocal.Column(1)),
                         Dot(normal, toLocal.Column(2))};
    hit = {ray.GetPoint(distance), Vector3{turned.x, turned.y, turned.z}.Normalized(), distance, self};
    return true;
}

REFLECT(RaycastHit) {
    type.field("point", &RaycastHit::point, Lua)
        .field("normal", &RaycastHit::normal, Lua)
        .field("distance", &RaycastHit::distance, Lua)
        .field("collider", &RaycastHit::collider, Lua)
        .property("transform", &RaycastHit::GetTransform, Lua);
}

REFLECT(Collider, Component) {
    type.field("isTrigger", &Collider::isTrigger, Content | Lua).property("bounds", &Collider::GetBounds, Lua);
}

}  // namespace helvon
