#pragma once

// Lua's C interface, and the one place where exceptions become Lua errors. LuaJIT unwinds through C++ frames, so
// destructors run when a Lua error passes.

#include <cstdint>
#include <exception>
#include <luajit-2.1/lua.hpp>
#include <optional>
#include <string_view>

namespace helvon::lua {

// The type of LuaJIT's boxed 64-bit integers, for which lua.h has no name.
inline constexpr int kTypeCData = 10;

// The name of the chunk of the binding's own Lua functions, which no error names as its place.
inline constexpr std::string_view kBindingChunk = "binding";

// Raises a Lua error at the position of the calling script.
int Raise(lua_State* L, std::string_view message);

// The lua_CFunction for a function that may throw.
template <lua_CFunction kFunction>
int Guarded(lua_State* L) {
    try {
        return kFunction(L);
    } catch (const std::exception& error) {
        lua_pushstring(L, error.what());
    }
    return Raise(L, lua_tostring(L, -1));
}

int AbsoluteIndex(lua_State* L, int index);
void PushPointer(lua_State* L, const void* pointer);
void PushString(lua_State* L, std::string_view text);
// Of a value that is known to be a string.
std::string_view ToString(lua_State* L, int index);
std::string_view CheckString(lua_State* L, int index);

// Compiles a text, or throws, and leaves the function on the stack.
void LoadChunk(lua_State* L, std::string_view source, std::string_view name);

// An integer is a Lua number where that is exact, and otherwise a boxed one (9007199254740993LL).
void OpenIntegers(lua_State* L);
void PushInteger(lua_State* L, int64_t number);
void PushUnsigned(lua_State* L, uint64_t number);
// Of a whole number or a boxed one. An unsigned one above the largest int64_t gives the int64_t with the same bits.
std::optional<int64_t> ToInteger(lua_State* L, int index);

}  // namespace helvon::lua
