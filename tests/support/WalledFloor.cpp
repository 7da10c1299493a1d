/*
 * Builds a scene with one obstacle that a path has to go round, and bakes it last, when floor and
 * wall both exist.
 */
#include "support/WalledFloor.h"

#include "engine/render/mesh/Mesh.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/physics/BoxCollider.h"

namespace helvon {

void LayWalledFloor(NavMeshSurface& surface, float halfSide) {
    const float h = halfSide;
    auto floor = std::make_shared<Mesh>();
    floor->vertices = {{-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}};
    floor->triangles = {0, 1, 2, 2, 3, 0};
    SceneObject::Create("Floor", surface.GetTransform())->AddComponent<MeshRenderer>()->sharedMesh = floor;
    const Ref<BoxCollider> wall = SceneObject::Create("Wall", surface.GetTransform())->AddComponent<BoxCollider>();
    // A box is centred on its object, so height 1 puts the two-high wall from 0 to 2.
    wall->GetTransform().SetPosition({0, 1, 0});
    wall->size = {10, 2, 1};
    surface.BuildNavMesh();
}

}  // namespace helvon
