/*
 * Draws the texture as a single quad over the object's rectangle, with `uvRect_` choosing the part
 * shown and the graphic's colour passed along.
 */
#include "engine/ui/graphics/RawImage.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace helvon {

void RawImage::OnPopulateMesh(Vertices& vertices) {
    AddQuad(vertices, GetTransform().GetRect(), uvRect_, Color32::From(GetColor()));
}

REFLECT(RawImage, Graphic) {
    type.property("texture", &RawImage::GetTexture, &RawImage::SetTexture, Content | Lua)
        .property("uvRect", &RawImage::GetUvRect, &RawImage::SetUvRect, Content | Lua);
}

}  // namespace helvon
