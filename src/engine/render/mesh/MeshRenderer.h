#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/mesh/Mesh.h"

namespace helvon {

// Draws a mesh where its object stands, once with each material.
class MeshRenderer : public Renderer {
public:
    Bounds GetBounds() const override;
    void Draw(Painter& painter) override;

    std::shared_ptr<Mesh> sharedMesh;
};

// The box that holds `local` as it lies after the matrix.
Bounds TransformBounds(const Matrix4& matrix, const Bounds& local);

}  // namespace helvon
