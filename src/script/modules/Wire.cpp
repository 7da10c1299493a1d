#include "script/modules/Wire.h"

#include <charconv>
#include <new>

namespace helvon::lua {
namespace {

constexpr int kSlotsPerMessage = 10;

// "12" for 12LL and 12ULL.
std::string BoxedText(lua_State* L, int index) {
    luaL_callmeta(L, index, "__tostring");
    const std::string text(ToString(L, -1));
    lua_pop(L, 1);
    return text.substr(0, text.find_first_of("UL"));
}

template <class T>
T ExpectWhole(lua_State* L, int index) {
    const std::optional<int64_t> whole = ToInteger(L, index);
    const int type = lua_type(L, index);
    if (!whole && type != LUA_TSTRING) ThrowExpected(L, index, "a whole number");
    if (type == LUA_TNUMBER) {
        if (!std::in_range<T>(*whole)) throw Error("{} is out of range", *whole);
        return static_cast<T>(*whole);
    }
    // Only its text tells whether a box is signed.
    const std::string text = whole ? BoxedText(L, index) : std::string(ToString(L, index));
    T number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (failure != std::errc() || end != text.data() + text.size()) throw Error("expected a whole number in range");
    return number;
}

int CollectOwner(lua_State* L) {
    static_cast<std::shared_ptr<void>*>(lua_touserdata(L, 1))->reset();
    return 0;
}

}  // namespace

std::string_view WireReader::Take(uint64_t count) {
    if (count > rest_.size()) throw Error("the bytes end too early");
    return std::exchange(rest_, rest_.substr(count)).substr(0, count);
}

void EnterMessage(lua_State* L, int depth) {
    if (depth > kDeepestMessage) throw Error("the message is nested deeper than {}", kDeepestMessage);
    luaL_checkstack(L, kSlotsPerMessage, "message");
}

void ThrowExpected(lua_State* L, int index, std::string_view expected) {
    throw Error("expected {}, found {}", expected, luaL_typename(L, index));
}

void ExpectTable(lua_State* L, int index) {
    if (!lua_istable(L, index)) ThrowExpected(L, index, "a table");
}

bool ExpectBoolean(lua_State* L, int index) {
    if (!lua_isboolean(L, index)) ThrowExpected(L, index, "a boolean");
    return lua_toboolean(L, index);
}

double ExpectNumber(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TNUMBER) ThrowExpected(L, index, "a number");
    return lua_tonumber(L, index);
}

std::string_view ExpectString(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TSTRING) ThrowExpected(L, index, "a string");
    return ToString(L, index);
}

int64_t ExpectSigned(lua_State* L, int index) {
    return ExpectWhole<int64_t>(L, index);
}

uint64_t ExpectUnsigned(lua_State* L, int index) {
    return ExpectWhole<uint64_t>(L, index);
}

void SetMapEntry(lua_State* L, int table) {
    if (lua_type(L, -2) == kTypeCData) {
        PushString(L, BoxedText(L, -2));
        lua_replace(L, -3);
    }
    lua_rawset(L, table);
}

void PushOwner(lua_State* L, const char* name, std::shared_ptr<void> object) {
    new (lua_newuserdata(L, sizeof object)) std::shared_ptr<void>(std::move(object));
    if (luaL_newmetatable(L, name)) {
        lua_pushcfunction(L, &CollectOwner);
        lua_setfield(L, -2, "__gc");
        lua_pushstring(L, name);
        lua_setfield(L, -2, "__metatable");
    }
    lua_setmetatable(L, -2);
}

const std::shared_ptr<void>& CheckOwner(lua_State* L, int index, const char* name) {
    const auto& object = *static_cast<std::shared_ptr<void>*>(luaL_checkudata(L, index, name));
    if (!object) throw Error("the {} has been collected", name);
    return object;
}

}  // namespace helvon::lua
