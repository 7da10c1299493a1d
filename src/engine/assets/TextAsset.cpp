/*
 * Registers one string under two names, `text` for content and Lua, `bytes` for Lua.
 */
#include "engine/assets/TextAsset.h"

#include "engine/reflect/Reflect.h"

namespace helvon {

REFLECT(TextAsset, Asset) {
    type.field("text", &TextAsset::text, Content | Lua).field("bytes", &TextAsset::text, Lua | Transient);
}

}  // namespace helvon
