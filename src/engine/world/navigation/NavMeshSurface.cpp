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

void AddMesh(NavGeometry& ground, const Mesh& mesh, const Matrix4& toWorld) {
    mesh.Check();
    std::vector<Vector3> placed;
    for (const Vector3 v : mesh.vertices) placed.push_back(toWorld.MultiplyPoint(v));
    ground.Add(placed, mesh.triangles);
}

// The six faces of a box, each facing out.
void AddBox(NavGeometry& ground, const Bounds& box, const Matrix4& toWorld) {
    const Vector3 low = box.Min();
    const Vector3 high = box.Max();
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back(
            toWorld.MultiplyPoint({i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z}));
    // Clockwise seen from outside.
    ground.Add(corners, {0, 2, 3, 3, 1, 0, 4, 5, 7, 7, 6, 4, 0, 4, 6, 6, 2, 0,
                         1, 3, 7, 7, 5, 1, 2, 6, 7, 7, 3, 2, 0, 1, 5, 5, 4, 0});
}

}  // namespace

NavGeometry NavMeshSurface::CollectGround() const {
    NavGeometry ground;
    const auto counts = [&](const Component& part) { return Layers::InMask(part.GetObject().Layer(), layerMask); };
    for (const Ref<MeshRenderer> renderer : GetObject().GetComponentsInChildren<MeshRenderer>()) {
        if (counts(*renderer) && renderer->sharedMesh)
            AddMesh(ground, *renderer->sharedMesh, renderer->GetTransform().LocalToWorld());
    }
    for (const Ref<MeshCollider> collider : GetObject().GetComponentsInChildren<MeshCollider>()) {
        if (counts(*collider) && collider->sharedMesh)
            AddMesh(ground, *collider->sharedMesh, collider->GetTransform().LocalToWorld());
    }
    for (const Ref<BoxCollider> collider : GetObject().GetComponentsInChildren<BoxCollider>()) {
        if (counts(*collider))
            AddBox(ground, {collider->center, collider->size}, collider->GetTransform().LocalToWorld());
    }
    return ground;
}

void NavMeshSurface::BuildNavMesh() {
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
