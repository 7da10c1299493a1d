/*
 * Treats the rectangle as a box without thickness, so bounds and ray tests come from the same
 * helpers that BoxCollider uses. Vector3::From lifts offset and size into the object's xy plane
 * before the box is built.
 */
#include "engine/world/physics/BoxCollider2D.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/world/physics/BoxCollider.h"

namespace helvon {

Bounds BoxCollider2D::GetBounds() const {
    return TransformBounds(GetTransform().LocalToWorld(), {Vector3::From(offset), Vector3::From(size)});
}

bool BoxCollider2D::HitLocal(Vector3 origin, Vector3 direction, float& distance, Vector3& normal) const {
    return HitBox({Vector3::From(offset), Vector3::From(size)}, origin, direction, distance, normal);
}

REFLECT(BoxCollider2D, Collider) {
    type.field("offset", &BoxCollider2D::offset, Content | Lua).field("size", &BoxCollider2D::size, Content | Lua);
}

}  // namespace helvon
