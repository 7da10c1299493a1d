#pragma once

// Between Lua's stack and Values.

#include "engine/reflect/Type.h"
#include "script/binding/LuaApi.h"

namespace helvon::lua {

// A list becomes a table from 1 with its length in `n`. A record is copied.
void PushValue(lua_State* L, const Value& value);
// The same for a value of that type: an unsigned 64-bit number, which travels with the bits of a signed one, comes
// back to its own number.
void PushValue(lua_State* L, const Value& value, const Type& type);

// `wanted` settles whether a table is a list, a map or a handle; it is Unbox that refuses a value of the wrong type.
Value ToValue(lua_State* L, int index, const Type& wanted);
Value ToValue(lua_State* L, int index);
// As a list or a map, whether or not it has a metatable.
Value CopyTable(lua_State* L, int index);
Value::List StackValues(lua_State* L);

}  // namespace helvon::lua
