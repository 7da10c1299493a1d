/*
 * Registers an asset's name for Lua, as a transient field.
 */
#include "engine/assets/Asset.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

REFLECT(Asset, Object) {
    type.field("name", &Asset::name, Lua | Transient);
}

}  // namespace helvon
