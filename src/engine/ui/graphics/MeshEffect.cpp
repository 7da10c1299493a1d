/*
 * Lets an effect ask its graphic for a new mesh; without a graphic the request does nothing.
 */
#include "engine/ui/graphics/MeshEffect.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Graphic.h"

namespace helvon {

void MeshEffect::Refresh() const {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

REFLECT(MeshEffect, Component) {
    type.method("Refresh", &MeshEffect::Refresh, Lua);
}

}  // namespace helvon
