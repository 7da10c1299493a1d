#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/world/navigation/NavMeshBaker.h"
#include "engine/world/navigation/NavMeshData.h"

namespace helvon {

// Puts its baked mesh in use while it is enabled. Pack bakes it from the ground below the object: the meshes of
// renderers and mesh colliders, and the boxes of box colliders, on the layers of the mask.
class NavMeshSurface : public Component {
public:
    NavGeometry CollectGround() const;
    // Bakes anew and puts the result in use if enabled.
    void BuildNavMesh();

    std::shared_ptr<NavMeshData> navMeshData;
    NavMeshSettings settings;
    int layerMask = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace helvon
