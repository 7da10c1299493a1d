/*
 * Registers NavClick's clickID for content and Lua.
 */
#include "presentation/navigation/NavClick.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

REFLECT(NavClick, Component) {
    type.field("clickID", &NavClick::clickID, Content | Lua);
}

}  // namespace helvon
