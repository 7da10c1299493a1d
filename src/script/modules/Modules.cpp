#include "script/modules/Modules.h"

// These libraries come without a header for their entry points.
extern "C" {
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
int luaopen_lpeg(lua_State* L);
int luaopen_socket_core(lua_State* L);
}

namespace helvon::lua {

void OpenModules(lua_State* L) {
    // `bit` is one of LuaJIT's standard libraries.
    constexpr luaL_Reg kModules[] = {
        {"pb", &OpenPb},
        {"sproto.core", &OpenSproto},
        {"protobuf.c", &OpenProtobuf},
        {"lpeg", &luaopen_lpeg},
        {"socket.core", &luaopen_socket_core},
        {"cjson", &luaopen_cjson},
        {"cjson.safe", &luaopen_cjson_safe},
    };
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    for (const auto& [name, open] : kModules) {
        lua_pushcfunction(L, open);
        lua_pushstring(L, name);
        lua_call(L, 1, 1);
        lua_setfield(L, -2, name);
    }
    lua_pop(L, 1);
}

}  // namespace helvon::lua
