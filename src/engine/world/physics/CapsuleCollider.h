#pragma once

#include "engine/world/physics/Collider.h"

namespace helvon {

// A cylinder with half a ball at each end, standing along one of its object's axes.
class CapsuleCollider : public Collider {
public:
    Bounds GetBounds() const override;

    Vector3 center;
    float radius = 0.5F;
    float height = 2;   // From end to end, balls included.
    int direction = 1;  // 0 for x, 1 for y, 2 for z.

protected:
    bool HitLocal(Vector3 origin, Vector3 direction, float& distance, Vector3& normal) const override;

private:
    Vector3 Axis() const;
};

}  // namespace helvon
