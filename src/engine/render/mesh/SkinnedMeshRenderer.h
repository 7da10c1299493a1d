#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/mesh/Mesh.h"

namespace helvon {

// Draws a mesh bent by its bones, on the processor, at most once a frame. A bone that is gone keeps its vertices
// where they were bound.
class SkinnedMeshRenderer : public Renderer {
public:
    // The bent vertices in the world, as of now.
    const std::vector<Vector3>& Skin();

    Bounds GetBounds() const override;
    void Draw(Painter& painter) override;

    std::shared_ptr<Mesh> sharedMesh;
    std::vector<Ref<Transform>> bones;  // In the order of the mesh's bind poses.

private:
    std::vector<Matrix4> bending_;
    std::vector<Vector3> positions_;
    std::vector<Vector3> normals_;
    MeshBuffer buffer_;
    int skinnedFrame_ = -1;
};

}  // namespace helvon
