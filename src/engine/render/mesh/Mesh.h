#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/render/MeshBuffer.h"

namespace helvon {

// Up to four bones move a vertex; the weights add up to one.
struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

// Triangles with what a model needs at each corner. A list that is shorter than `vertices` counts as absent: white,
// no texture coordinates, flat normals once RecalculateNormals has run. Call MarkChanged after changing the lists, so
// that the graphics card and the bounds take the change.
class Mesh : public Asset {
public:
    // Throws for a corner that names no vertex, or a count that is not a multiple of three.
    void Check() const;
    void MarkChanged();
    // Each vertex's normal is the mean of its triangles' faces.
    void RecalculateNormals();

    // In the mesh's own space.
    const Bounds& GetBounds() const;
    MeshBuffer& Buffer();
    // The corners as the graphics card takes them, at these positions and normals in place of the mesh's own.
    std::vector<MeshVertex> Corners(const Vector3* positions, const Vector3* normals) const;

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles;  // Clockwise corners face the front.
    // For skinning: one for each vertex, and one bind pose (the bone's world-to-local at binding) for each bone.
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4> bindposes;

private:
    mutable Bounds bounds_;
    mutable bool hasBounds_ = false;
    std::unique_ptr<MeshBuffer> buffer_;
    bool isBufferStale_ = true;
};

}  // namespace helvon
