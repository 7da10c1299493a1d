/*
 * Registers Attr through its getter and setter, for content and Lua.
 */
#include "presentation/scene/GameObjectAttr.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

REFLECT(GameObjectAttr, Component) {
    type.property("Attr", &GameObjectAttr::GetAttr, &GameObjectAttr::SetAttr, Content | Lua);
}

}  // namespace helvon
