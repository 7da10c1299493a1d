#pragma once

#include <memory>

#include "engine/world/physics/Collider.h"

namespace helvon {

class Mesh;

// Rays hit the front faces of the mesh's triangles.
class MeshCollider : public Collider {
public:
    Bounds GetBounds() const override;

    std::shared_ptr<Mesh> sharedMesh;

protected:
    bool HitLocal(Vector3 origin, Vector3 direction, float& distance, Vector3& normal) const override;
};

}  // namespace helvon
