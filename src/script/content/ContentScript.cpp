#include "script/content/ContentScript.h"

#include <algorithm>
#include <cmath>
#include <lua.hpp>

#include "engine/core/Error.h"

namespace helvon {
namespace {

constexpr int kDeepestNesting = 500;
constexpr double kLargestWholeNumber = 9007199254740992.0;

void Push(lua_State* lua, const Value& value) {
    if (!lua_checkstack(lua, 3)) throw Error("the argument is nested too deeply");
    switch (value.GetTag()) {
        case Value::Tag::Nil: lua_pushnil(lua); break;
        case Value::Tag::Bool: lua_pushboolean(lua, value.AsBool()); break;
        case Value::Tag::String: lua_pushlstring(lua, value.AsString().data(), value.AsString().size()); break;
        case Value::Tag::List:
            lua_newtable(lua);
            for (int index = 0; const Value& element : value.AsList()) {
                Push(lua, element);
                lua_rawseti(lua, -2, ++index);
            }
            break;
        case Value::Tag::Map:
            lua_newtable(lua);
            for (const auto& [key, element] : value.AsMap()) {
                Push(lua, key);
                Push(lua, element);
                lua_rawset(lua, -3);
            }
            break;
        default: lua_pushnumber(lua, value.AsNumber());
    }
}

Value ReadNumber(double number) {
    if (!std::isfinite(number)) throw Error("a number is not finite");
    const bool isWhole = number == std::floor(number) && std::abs(number) <= kLargestWholeNumber;
    return isWhole ? Value(static_cast<int64_t>(number)) : Value(number);
}

bool KeyBefore(const Value::Entry& a, const Value::Entry& b) {
    if (a.key.IsNumber() != b.key.IsNumber()) return a.key.IsNumber();
    return a.key.IsNumber() ? a.key.AsNumber() < b.key.AsNumber() : a.key.AsString() < b.key.AsString();
}

Value ReadAt(lua_State* lua, int index, int depth);

Value ReadTable(lua_State* lua, int index, int depth) {
    if (depth > kDeepestNesting || !lua_checkstack(lua, 3)) throw Error("a table is nested too deeply");
    Value::Map map;
    for (lua_pushnil(lua); lua_next(lua, index) != 0; lua_pop(lua, 1)) {
        const int top = lua_gettop(lua);
        map.push_back({ReadAt(lua, top - 1, depth + 1), ReadAt(lua, top, depth + 1)});
    }
    std::sort(map.begin(), map.end(), KeyBefore);

    Value::List list;
    for (const auto& [key, element] : map) {
        if (key.GetTag() != Value::Tag::Integer || key.AsInteger() != Count(list) + 1) return map;
        list.push_back(element);
    }
    return list;
}

Value ReadAt(lua_State* lua, int index, int depth) {
    switch (lua_type(lua, index)) {
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua_toboolean(lua, index) != 0;
        case LUA_TNUMBER: return ReadNumber(lua_tonumber(lua, index));
        case LUA_TSTRING: return std::string(lua_tostring(lua, index), lua_objlen(lua, index));
        case LUA_TTABLE: return ReadTable(lua, index, depth);
        default: throw Error("a {} is not data", luaL_typename(lua, index));
    }
}

}  // namespace

Value RunContentScript(const std::string& path, const Value& argument) {
    const std::unique_ptr<lua_State, void (*)(lua_State*)> state(luaL_newstate(), lua_close);
    lua_State* lua = state.get();
    if (!lua) throw Error("no memory for a Lua state");
    luaL_openlibs(lua);

    const auto check = [lua](int status) {
        if (status != 0) throw Error(lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "an error without a message");
    };
    check(luaL_loadfile(lua, path.c_str()));
    Push(lua, argument);
    check(lua_pcall(lua, 1, 1, 0));
    return ReadAt(lua, lua_gettop(lua), 0);
}

}  // namespace helvon
