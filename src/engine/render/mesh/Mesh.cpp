/*
 * Checks a mesh's lists, derives normals and bounds from them, and packs them for the graphics
 * card. Bounds and buffer are built when first asked for and then kept until MarkChanged makes
 * them stale. RecalculateNormals and Buffer run Check before they use the corners, so that a
 * malformed mesh throws instead of reading past the end of a list.
 */
#include "engine/render/mesh/Mesh.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/reflect/Reflect.h"

namespace helvon {

void Mesh::Check() const {
    if (triangles.size() % 3 != 0)
        throw Error("mesh \"{}\" has {} corners, not a multiple of three", name, triangles.size());
    for (const int corner : triangles) {
        if (corner < 0 || static_cast<size_t>(corner) >= vertices.size()) ThrowOutOfRange(corner, vertices.size());
    }
    // Without bind poses the weights are not used.
    for (const BoneWeight& weight : bindposes.empty() ? std::vector<BoneWeight>{} : boneWeights) {
        // Slots of zero weight are checked too, so an unused slot must still name an existing
        // bone, as the default 0 does.
        for (const int bone : weight.bones) {
            if (bone < 0 || static_cast<size_t>(bone) >= bindposes.size()) ThrowOutOfRange(bone, bindposes.size());
        }
    }
}

void Mesh::MarkChanged() {
    hasBounds_ = false;
    isBufferStale_ = true;
}

void Mesh::RecalculateNormals() {
    Check();
    normals.assign(vertices.size(), {});
    // Adding to i, not subtracting from the size, keeps an empty list from wrapping the unsigned
    // count around.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector3 a = vertices[triangles[i]];
        const Vector3 b = vertices[triangles[i + 1]];
        const Vector3 c = vertices[triangles[i + 2]];
        // Left-handed, so that a clockwise triangle faces toward whoever sees it clockwise.
        const Vector3 face = Cross(b - a, c - a);
        // The cross product is as long as twice the triangle's area, so large triangles pull the
        // sum harder than small ones. Triangles that share a vertex get one smooth normal there; a
        // hard edge needs the vertex twice.
        for (size_t k = 0; k < 3; ++k) normals[triangles[i + k]] += face;
    }
    for (Vector3& normal : normals) normal = normal.Normalized();
    MarkChanged();
}

const Bounds& Mesh::GetBounds() const {
    if (hasBounds_) return bounds_;
    hasBounds_ = true;
    if (vertices.empty()) return bounds_ = {};
    Vector3 low = vertices.front();
    Vector3 high = low;
    for (const Vector3 v : vertices) {
        low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }
    // On an axis that runs from -1 to 3, the center is 1 and the size 4.
    return bounds_ = {(low + high) / 2, high - low};
}

// Both arrays must reach as far as `vertices`; only the normals may be null, which leaves them at
// their default.
std::vector<MeshVertex> Mesh::Corners(const Vector3* positions, const Vector3* normalsIn) const {
    std::vector<MeshVertex> corners(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        MeshVertex& corner = corners[i];
        corner.base.position = positions[i];
        if (i < colors.size()) corner.base.color = Color32::From(colors[i]);
        if (i < uv.size()) corner.base.uv = uv[i];
        if (normalsIn) corner.normal = normalsIn[i];
    }
    return corners;
}

MeshBuffer& Mesh::Buffer() {
    if (!buffer_) buffer_ = std::make_unique<MeshBuffer>();
    if (std::exchange(isBufferStale_, false)) {
        Check();
        // Normals count only when there is exactly one for each vertex.
        buffer_->Assign(Corners(vertices.data(), normals.size() == vertices.size() ? normals.data() : nullptr),
                        {triangles.begin(), triangles.end()});
    }
    return *buffer_;
}

REFLECT(Mesh, Asset) {
    type.field("vertices", &Mesh::vertices, Content | Lua)
        .field("normals", &Mesh::normals, Content | Lua)
        .field("uv", &Mesh::uv, Content | Lua)
        .field("colors", &Mesh::colors, Content | Lua)
        .field("triangles", &Mesh::triangles, Content | Lua)
        .property("bounds", &Mesh::GetBounds, Lua)
        .constructor<>()
        .method("RecalculateNormals", &Mesh::RecalculateNormals, Lua)
        .method("MarkChanged", &Mesh::MarkChanged, Lua);
}

}  // namespace helvon
