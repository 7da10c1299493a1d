#pragma once

// Calls and field access, for classes and instances alike. What goes wrong is a Lua error that begins with the names
// of the class and the member.

#include "engine/reflect/Type.h"
#include "script/binding/LuaApi.h"

namespace helvon::lua {

// Pushes one function for all the overloads that the class and its bases have for Lua under that name; "New" names
// the constructors. Pushes nothing and gives false when there are none.
bool PushMethod(lua_State* L, const Type& type, std::string_view name);

// The bodies of __index and __newindex, with the stack that those get. Null stands for a key that names no field.
int ReadField(lua_State* L, const Type& type, const Field& field);
int WriteField(lua_State* L, const Type& type, const Field* field);

}  // namespace helvon::lua
