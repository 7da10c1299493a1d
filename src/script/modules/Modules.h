#pragma once

#include "script/binding/LuaApi.h"

namespace helvon::lua {

// Puts the native modules into package.loaded.
void OpenModules(lua_State* L);

}  // namespace helvon::lua
