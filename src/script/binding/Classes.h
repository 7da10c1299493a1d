#pragma once

// Classes as Lua sees them: one table for each, which finds its members in the registry when they are first asked for.

#include "engine/reflect/Type.h"
#include "script/binding/LuaApi.h"

namespace helvon::lua {

// Whether Lua has the class as a global: it is exported, or an enumeration.
bool IsVisible(const Type& type);

// Makes the globals. A dotted name nests: Image.Type is a member of Image.
void OpenClasses(lua_State* L);

void PushClass(lua_State* L, const Type& type);
// Null for every other value.
const Type* ToClass(lua_State* L, int index);

}  // namespace helvon::lua
