#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Vertex.h"
#include "engine/render/gl/GlName.h"

namespace helvon {

struct MeshVertex {
    Vertex base;
    Vector3 normal;
};

// Indexed triangles that stay on the graphics card between frames, for models. It needs no window.
class MeshBuffer {
public:
    // Throws for an index that names no vertex.
    void Assign(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

    // For the painter.
    void Draw();

private:
    std::vector<MeshVertex> vertices_;
    std::vector<uint32_t> indices_;
    GlName array_{GlName::Kind::VertexArray};
    GlName vertexBuffer_{GlName::Kind::Buffer};
    GlName indexBuffer_{GlName::Kind::Buffer};
    bool isStale_ = true;
};

}  // namespace helvon
