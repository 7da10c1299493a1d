#pragma once

#include "script/binding/LuaApi.h"
#include "script/modules/sproto/Schema.h"

namespace helvon::lua::sproto {

// Of the table on top of the stack.
std::string EncodeStruct(lua_State* L, const StructType& type, int depth = 1);
// Pushes the table, and gives the number of bytes that it took up.
size_t DecodeStruct(lua_State* L, const StructType& type, std::string_view bytes, int depth = 1);

}  // namespace helvon::lua::sproto
