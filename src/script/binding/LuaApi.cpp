/*
 * Moves strings, pointers and 64-bit integers between C++ and Lua, and raises errors with the
 * script's position. Whole numbers up to 2^53 in size travel as Lua numbers; beyond that,
 * functions from a small FFI script make and recognise boxed ones. OpenIntegers stores those
 * functions in the registry and must run before PushBoxed or ToBoxed is used.
 */
#include "script/binding/LuaApi.h"

#include <cmath>
#include <cstring>

#include "engine/core/Error.h"

namespace helvon::lua {
namespace {

// Up to 9007199254740992 each whole number has a double of its own; 9007199254740993 is the first
// without one.
constexpr int64_t kLargestExact = int64_t{1} << 53;

constexpr const char* kNewSigned = "helvon.newSigned";
constexpr const char* kNewUnsigned = "helvon.newUnsigned";
constexpr const char* kIsBoxed = "helvon.isBoxed";

// The C interface can neither make boxed integers nor tell them from other C data.
constexpr std::string_view kIntegerScript = R"(
    local ffi = require "ffi"
    local signed, unsigned, istype = ffi.typeof "int64_t", ffi.typeof "uint64_t", ffi.istype
    return signed, unsigned, function(value) return istype(signed, value) or istype(unsigned, value) end
)";

void PushBoxed(lua_State* L, const char* maker, uint64_t bits) {
    lua_getfield(L, LUA_REGISTRYINDEX, maker);
    lua_call(L, 0, 1);
    // For C data lua_topointer gives the address of the payload, so the eight bytes overwrite the
    // new zero. Signed and unsigned boxes differ just in their maker.
    std::memcpy(const_cast<void*>(lua_topointer(L, -1)), &bits, sizeof bits);
}

std::optional<int64_t> ToBoxed(lua_State* L, int index) {
    lua_getfield(L, LUA_REGISTRYINDEX, kIsBoxed);
    lua_pushvalue(L, index);
    lua_call(L, 1, 1);
    const bool isBoxed = lua_toboolean(L, -1);
    lua_pop(L, 1);
    if (!isBoxed) return std::nullopt;

    // A C type passes for an instance of itself, and a reference for what it refers to; a copy is a plain instance.
    lua_getfield(L, LUA_REGISTRYINDEX, kNewSigned);
    // Converting an unsigned box keeps its bits: 18446744073709551615ULL becomes -1.
    lua_pushvalue(L, index);
    lua_call(L, 1, 1);
    int64_t number = 0;
    std::memcpy(&number, lua_topointer(L, -1), sizeof number);
    lua_pop(L, 1);
    return number;
}

}  // namespace

int Raise(lua_State* L, std::string_view message) {
    // The binding's own Lua functions stand between the script and the native call: the place is the script's.
    int level = 1;
    for (lua_Debug frame; lua_getstack(L, level, &frame) && lua_getinfo(L, "S", &frame); ++level) {
        const std::string_view source = frame.source;
        if (!source.starts_with('@') || source.substr(1) != kBindingChunk) break;
    }
    luaL_where(L, level);
    PushString(L, message);
    lua_concat(L, 2);
    return lua_error(L);
}

int AbsoluteIndex(lua_State* L, int index) {
    // With five values on the stack -2 becomes 4, while pseudo-indices such as the registry's stay
    // as they are.
    return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index;
}

void PushPointer(lua_State* L, const void* pointer) {
    lua_pushlightuserdata(L, const_cast<void*>(pointer));
}

void PushString(lua_State* L, std::string_view text) {
    // An empty view may have a null data pointer.
    lua_pushlstring(L, text.empty() ? "" : text.data(), text.size());
}

std::string_view ToString(lua_State* L, int index) {
    size_t size = 0;
    const char* text = lua_tolstring(L, index, &size);
    return {text, size};
}

std::string_view CheckString(lua_State* L, int index) {
    // This refuses numbers too, which lua_tolstring would turn into strings in place.
    luaL_checktype(L, index, LUA_TSTRING);
    return ToString(L, index);
}

void LoadChunk(lua_State* L, std::string_view source, std::string_view name) {
    // The @ marks the rest as a file name in Lua's messages, and Raise looks for it.
    const std::string chunkName = "@" + std::string(name);
    if (luaL_loadbuffer(L, source.data(), source.size(), chunkName.c_str()) != 0) throw Error(lua_tostring(L, -1));
}

void OpenIntegers(lua_State* L) {
    LoadChunk(L, kIntegerScript, "integers");
    lua_call(L, 0, 3);
    // Results are popped from the top, so the keys run opposite to the order in which the script
    // returns them.
    for (const char* key : {kIsBoxed, kNewUnsigned, kNewSigned}) lua_setfield(L, LUA_REGISTRYINDEX, key);
}

void PushInteger(lua_State* L, int64_t number) {
    if (number < -kLargestExact || number > kLargestExact) return PushBoxed(L, kNewSigned, number);
    lua_pushnumber(L, static_cast<double>(number));
}

void PushUnsigned(lua_State* L, uint64_t number) {
    if (number > kLargestExact) return PushBoxed(L, kNewUnsigned, number);
    lua_pushnumber(L, static_cast<double>(number));
}

std::optional<int64_t> ToInteger(lua_State* L, int index) {
    const int type = lua_type(L, index);
    // ToBoxed pushes a function before it copies the value, which would shift a relative index.
    if (type == kTypeCData) return ToBoxed(L, AbsoluteIndex(L, index));
    if (type != LUA_TNUMBER) return std::nullopt;
    const double number = lua_tonumber(L, index);
    // NaN fails the first test because it equals nothing, and infinity fails a range test. 2^63 is
    // already out of range, while -2^63 still fits.
    if (number != std::trunc(number) || number < -0x1p63 || number >= 0x1p63) return std::nullopt;
    return static_cast<int64_t>(number);
}

}  // namespace helvon::lua
