/*
 * Draws an unbent mesh through the buffer that the mesh itself keeps, so renderers that share a
 * mesh share its upload. The matrix goes along with the draw call, and the vertices stay in the
 * mesh's own space.
 */
#include "engine/render/mesh/MeshRenderer.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/render/Painter.h"
#include "engine/scene/Transform.h"

namespace helvon {

Bounds TransformBounds(const Matrix4& matrix, const Bounds& local) {
    const Vector3 center = matrix.MultiplyPoint(local.center);
    const Vector3 half = local.size / 2;
    Vector3 extent;
    for (size_t axis = 0; axis < 3; ++axis) {
        // Absolute values keep turned axes from cancelling out: a square of half size 1, turned by
        // 45 degrees, gets 0.71 + 0.71 = 1.41 each way.
        const Vector3 column = matrix.Column(axis) * (axis == 0 ? half.x : axis == 1 ? half.y : half.z);
        extent += {std::abs(column.x), std::abs(column.y), std::abs(column.z)};
    }
    return {center, extent * 2};
}

Bounds MeshRenderer::GetBounds() const {
    if (!sharedMesh) return Renderer::GetBounds();
    return TransformBounds(GetTransform().LocalToWorld(), sharedMesh->GetBounds());
}

void MeshRenderer::Draw(Painter& painter) {
    if (!sharedMesh || sharedMesh->triangles.empty()) return;
    for (const std::shared_ptr<Material>& material : sharedMaterials) {
        if (material) painter.DrawMesh(sharedMesh->Buffer(), GetTransform().LocalToWorld(), {material.get()});
    }
}

REFLECT(MeshRenderer, Renderer) {
    type.field("sharedMesh", &MeshRenderer::sharedMesh, Content | Lua).alias("MeshFilter");
}

}  // namespace helvon
