/*
 * Puts a displaced, recoloured copy of a mesh beneath it by relying on draw order: earlier
 * triangles are covered by later ones.
 */
#include "engine/ui/graphics/Shadow.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

void Shadow::ModifyMesh(Vertices& vertices) {
    AddCopyBehind(vertices, vertices.size(), effectDistance_);
}

void Shadow::AddCopyBehind(Vertices& vertices, size_t count, Vector2 offset) const {
    const size_t end = vertices.size();
    // Must come before `end - count`, which would wrap round for a count that is too large.
    if (count > end) ThrowOutOfRange(static_cast<int64_t>(count), end);
    const Color32 color = Color32::From(effectColor_);
    vertices.resize(end + count);
    // With 12 vertices and a count of 6, slots 6 to 11 are copied to 12 to 17, then moved and
    // recoloured in place. The list is resized beforehand, so the reference stays valid and no
    // source is overwritten before it is read.
    for (size_t i = end - count; i < end; ++i) {
        Vertex& vertex = vertices[i];
        vertices[i + count] = vertex;
        vertex.position += Vector3::From(offset);
        vertex.color = {color.r, color.g, color.b,
                        useGraphicAlpha_ ? Color32::Product(color.a, vertex.color.a) : color.a};
    }
}

REFLECT(Shadow, MeshEffect) {
    type.property("effectColor", &Shadow::GetEffectColor, &Shadow::SetEffectColor, Content | Lua)
        .property("effectDistance", &Shadow::GetEffectDistance, &Shadow::SetEffectDistance, Content | Lua)
        .property("useGraphicAlpha", &Shadow::GetUseGraphicAlpha, &Shadow::SetUseGraphicAlpha, Content | Lua);
}

}  // namespace helvon
