/*
 * Gathers the ground below its object, has it baked and hands the result to the current
 * Navigation. Enabling puts the held mesh in use and disabling leaves none in use; BuildNavMesh
 * replaces the held mesh.
 */
#include "engine/world/navigation/NavMeshSurface.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/world/navigation/Navigation.h"
#include "engine/world/physics/BoxCollider.h"
#include "engine/world/physics/MeshCollider.h"

namespace helvon {
namespace {

// Vertices go to world space here, so that meshes under different transforms can be baked as one
// ground.
void AddMesh(NavGeometry& ground, const Mesh& mesh, const Matrix4& toWorld) {
    mesh.Check();
    std::vector<Vector3> placed;
    for (const Vector3 v : mesh.vertices) placed.push_back(toWorld.MultiplyPoint(v));
    ground.Add(placed, mesh.triangles);
}

}  // namespace

NavGeometry NavMeshSurface::CollectGround() const {
    NavGeometry ground;
    // Judged by the layer of the part's own object, not the surface's; a mask of -1 has every bit
    // set.
    const auto counts = [&](const Component& part) { return Layers::InMask(part.GetObject().Layer(), layerMask); };
    for (const Ref<MeshRenderer> renderer : GetObject().GetComponentsInChildren<MeshRenderer>()) {
        if (counts(*renderer) && renderer->sharedMesh)
            AddMesh(ground, *renderer->sharedMesh, renderer->GetTransform().LocalToWorld());
    }
    for (const Ref<MeshCollider> collider : GetObject().GetComponentsInChildren<MeshCollider>()) {
        if (counts(*collider) && collider->sharedMesh)
            AddMesh(ground, *collider->sharedMesh, collider->GetTransform().LocalToWorld());
    }
    // The matrix places the corners of the box, so a turned box stays turned.
    for (const Ref<BoxCollider> collider : GetObject().GetComponentsInChildren<BoxCollider>()) {
        if (counts(*collider))
            ground.AddBox({collider->center, collider->size}, collider->GetTransform().LocalToWorld());
    }
    return ground;
}

void NavMeshSurface::BuildNavMesh() {
    // A new object and not new bytes in the old one, as Use returns at once for data it already
    // has open. If the bake throws, navMeshData still holds the former mesh.
    auto data = std::make_shared<NavMeshData>();
    data->name = GetObject().Name();
    data->bytes = BakeNavMesh(CollectGround(), settings);
    navMeshData = data;
    if (IsActiveAndEnabled()) Navigation::Current().Use(navMeshData);
}

void NavMeshSurface::OnEnable() {
    if (navMeshData) Navigation::Current().Use(navMeshData);
}

void NavMeshSurface::OnDisable() {
    Navigation::Current().Use(nullptr);
}

REFLECT(NavMeshSurface, Component) {
    type.field("navMeshData", &NavMeshSurface::navMeshData, Content | Lua)
        .field("settings", &NavMeshSurface::settings, Content)
        .field("layerMask", &NavMeshSurface::layerMask, Content | Lua)
        .method("BuildNavMesh", &NavMeshSurface::BuildNavMesh, Lua);
}

}  // namespace helvon
