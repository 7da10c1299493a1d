/*
 * Bends a mesh on the processor and draws the result from a buffer of its own, since renderers
 * that share a mesh may pose it differently. Skin works out positions and normals in the world
 * from the bones as they stand; Draw calls it once for a frame and reuses the buffer for further
 * draws in that frame.
 */
#include "engine/render/mesh/SkinnedMeshRenderer.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Painter.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace helvon {

const std::vector<Vector3>& SkinnedMeshRenderer::Skin() {
    if (!sharedMesh) {
        positions_.clear();
        return positions_;
    }
    const Mesh& mesh = *sharedMesh;
    // The bone numbers in the weights index bending_ unchecked below; this makes sure that they
    // fit.
    mesh.Check();
    const Matrix4& own = GetTransform().LocalToWorld();
    bending_.resize(mesh.bindposes.size());
    for (size_t i = 0; i < bending_.size(); ++i) {
        const bool hasBone = i < bones.size() && bones[i];
        // Read from the right: the bind pose takes a vertex from the mesh into the bone's space,
        // and the bone's matrix takes it from there into the world.
        bending_[i] = hasBone ? bones[i]->LocalToWorld() * mesh.bindposes[i] : own;
    }
    const size_t count = mesh.vertices.size();
    const bool hasNormals = mesh.normals.size() == count;
    positions_.resize(count);
    normals_.resize(hasNormals ? count : 0);
    for (size_t v = 0; v < count; ++v) {
        if (v >= mesh.boneWeights.size() || bending_.empty()) {
            positions_[v] = own.MultiplyPoint(mesh.vertices[v]);
            if (hasNormals) normals_[v] = own.MultiplyVector(mesh.normals[v]).Normalized();
            continue;
        }
        const BoneWeight& weight = mesh.boneWeights[v];
        Vector3 position;
        Vector3 normal;
        for (size_t k = 0; k < 4; ++k) {
            if (weight.weights[k] == 0) continue;
            const Matrix4& bend = bending_[weight.bones[k]];
            // Bones that would put the vertex at x = 4 and x = 8, with weights 0.75 and 0.25,
            // leave it at 3 + 2 = 5.
            position += bend.MultiplyPoint(mesh.vertices[v]) * weight.weights[k];
            if (hasNormals) normal += bend.MultiplyVector(mesh.normals[v]) * weight.weights[k];
        }
        positions_[v] = position;
        // Blending directions that differ shortens them, so the length is restored afterwards.
        if (hasNormals) normals_[v] = normal.Normalized();
    }
    return positions_;
}

Bounds SkinnedMeshRenderer::GetBounds() const {
    if (!sharedMesh) return Renderer::GetBounds();
    // The bind pose's box, where the object stands; bent limbs rarely reach beyond it by much.
    const Bounds bound = TransformBounds(GetTransform().LocalToWorld(), sharedMesh->GetBounds());
    // Half as much again is a quarter more on either side: a box from -1 to 1 becomes one from
    // -1.5 to 1.5.
    return {bound.center, bound.size * 1.5F};
}

void SkinnedMeshRenderer::Draw(Painter& painter) {
    if (!sharedMesh || sharedMesh->triangles.empty()) return;
    if (std::exchange(skinnedFrame_, Time::FrameCount()) != Time::FrameCount()) {
        Skin();
        buffer_.Assign(sharedMesh->Corners(positions_.data(), normals_.empty() ? nullptr : normals_.data()),
                       {sharedMesh->triangles.begin(), sharedMesh->triangles.end()});
    }
    for (const std::shared_ptr<Material>& material : sharedMaterials) {
        // The corners are in the world already; the object's matrix would move them a second time.
        if (material) painter.DrawMesh(buffer_, {}, {material.get()});
    }
}

REFLECT(SkinnedMeshRenderer, Renderer) {
    type.field("sharedMesh", &SkinnedMeshRenderer::sharedMesh, Content | Lua)
        .field("bones", &SkinnedMeshRenderer::bones, Content | Lua);
}

}  // namespace helvon
