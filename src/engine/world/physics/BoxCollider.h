#pragma once

#include "engine/world/physics/Collider.h"

namespace helvon {

class BoxCollider : public Collider {
public:
    Bounds GetBounds() const override;

    Vector3 center;
    Vector3 size = Vector3::One();

protected:
    bool HitLocal(Vector3 origin, Vector3 direction, float& distance, Vector3& normal) const override;
};

// Where a ray from outside enters the box; for colliders of every shape.
bool HitBox(const Bounds& box, Vector3 origin, Vector3 direction, float& distance, Vector3& normal);

}  // namespace helvon
