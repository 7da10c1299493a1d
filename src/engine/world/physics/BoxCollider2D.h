#pragma once

#include "engine/math/Vector.h"
#include "engine/world/physics/Collider.h"

namespace helvon {

// A flat rectangle in its object's xy plane, as interface objects and sprites have.
class BoxCollider2D : public Collider {
public:
    Bounds GetBounds() const override;

    Vector2 offset;
    Vector2 size = Vector2::One();

protected:
    bool HitLocal(Vector3 origin, Vector3 direction, float& distance, Vector3& normal) const override;
};

}  // namespace helvon
