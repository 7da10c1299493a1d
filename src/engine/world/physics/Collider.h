#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/scene/Component.h"

namespace helvon {

class Collider;

// Where a ray met a collider, in the world.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ref<Collider> collider;

    Ref<Transform> GetTransform() const;
};

// A shape that rays can hit, on its object's layer. A shape in its object's own space follows the object's scale.
class Collider : public Component {
public:
    // Fills the hit when the ray meets the shape from outside within `maxDistance`. A ray that begins inside misses.
    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;
    // The box along the world's axes that holds the shape.
    virtual Bounds GetBounds() const = 0;

    bool isTrigger = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // In the object's own space; the distance is along the given direction, which need not be of length one.
    virtual bool HitLocal(Vector3 origin, Vector3 direction, float& distance, Vector3& normal) const = 0;
};

}  // namespace helvon
