/*
 * Keeps a mesh in memory and uploads it at the first Draw after a change, so Assign makes no GL
 * calls.
 */
#include "engine/render/MeshBuffer.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/core/Error.h"
#include "engine/render/gl/GlProgram.h"

namespace helvon {

void MeshBuffer::Assign(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    // Checked before anything is stored, so a bad index leaves the old mesh whole.
    for (const uint32_t index : indices) {
        if (index >= vertices.size()) ThrowOutOfRange(index, vertices.size());
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    isStale_ = true;
}

void MeshBuffer::Draw() {
    // Asked before Get, which creates the array.
    const bool isNew = !array_.Exists();
    glBindVertexArray(array_.Get());
    // The exchange stands first so that it always clears the flag.
    if (std::exchange(isStale_, false) || isNew) {
        glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Get());
        glBufferData(GL_ARRAY_BUFFER, Count(vertices_) * sizeof(MeshVertex), vertices_.data(), GL_DYNAMIC_DRAW);
        // The vertex array remembers this binding, so later draws bind only the array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Get());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, Count(indices_) * sizeof(uint32_t), indices_.data(), GL_DYNAMIC_DRAW);
        GlProgram::DescribeVertices(true);
    }
    glDrawElements(GL_TRIANGLES, Count(indices_), GL_UNSIGNED_INT, nullptr);
}

}  // namespace helvon
