#include "script/binding/Values.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Strings.h"
#include "script/LuaTable.h"
#include "script/binding/Classes.h"
#include "script/binding/Instances.h"
#include "script/binding/LuaReference.h"
#include "script/binding/LuaVm.h"

namespace helvon::lua {
namespace {

using Kind = Type::Kind;

constexpr int kDeepestTable = 64;
constexpr int kLongestList = 1 << 24;
constexpr int kWorkingSlots = 12;

// With the type of the elements where it is known.
void PushList(lua_State* L, const Value::List& list, const Type* element = nullptr) {
    lua_createtable(L, Count(list), 1);
    for (int i = 0; i < Count(list); ++i) {
        element ? PushValue(L, list[i], *element) : PushValue(L, list[i]);
        lua_rawseti(L, -2, i + 1);
    }
    lua_pushinteger(L, Count(list));
    lua_setfield(L, -2, "n");
}

void PushMap(lua_State* L, const Value::Map& map) {
    lua_createtable(L, 0, Count(map));
    for (const auto& [key, value] : map) {
        PushValue(L, key);
        PushValue(L, value);
        lua_rawset(L, -3);
    }
}

int CallNative(lua_State* L) {
    auto& callable = static_cast<Callable&>(*ToInstance(L, lua_upvalueindex(1))->LiveObject());
    PushValue(L, callable.Call(StackValues(L)));
    return 1;
}

void PushShared(lua_State* L, const Value& value) {
    Object* object = value.AsObject(TypeOf<Object>());
    if (const auto* reference = dynamic_cast<LuaReference*>(object)) {
        if (reference->Vm() == &LuaVm::Of(L)) return reference->Push(L);
        // Of another state's values, only a function is of any use.
        if (!reference->Vm() || reference->LuaType() != LUA_TFUNCTION) return lua_pushnil(L);
    }
    PushObject(L, *object, value);
    if (dynamic_cast<Callable*>(object)) lua_pushcclosure(L, &Guarded<CallNative>, 1);
}

Value NumberValue(double number) {
    const bool isWhole = std::abs(number) <= 0x1p53 && number == static_cast<double>(static_cast<int64_t>(number));
    return isWhole ? Value(static_cast<int64_t>(number)) : Value(number);
}

Value Handle(lua_State* L, int index) {
    return Value::OfShared(LuaVm::Of(L).Hold(L, index));
}

// The number at `index` if it could be an index of a list, or 0.
int ListIndex(lua_State* L, int index) {
    const double number = lua_type(L, index) == LUA_TNUMBER ? lua_tonumber(L, index) : 0;
    return number >= 1 && number <= kLongestList && number == std::trunc(number) ? static_cast<int>(number) : 0;
}

// The length of a table that has only indexes, and perhaps `n`, as keys. Nil elements count only where `mayHaveHoles`.
std::optional<int> ListLength(lua_State* L, int table, bool mayHaveHoles) {
    int elements = 0;
    int length = 0;
    for (lua_pushnil(L); lua_next(L, table); lua_pop(L, 1)) {
        const bool isLength =
            lua_type(L, -2) == LUA_TSTRING && ToString(L, -2) == "n" && lua_type(L, -1) == LUA_TNUMBER;
        if (!isLength && !ListIndex(L, -2)) {
            lua_pop(L, 2);
            return std::nullopt;
        }
        if (!isLength) ++elements;
        length = std::max(length, ListIndex(L, isLength ? -1 : -2));
    }
    return mayHaveHoles || elements == length ? std::optional(length) : std::nullopt;
}

// Lua walks a table in no fixed order.
bool KeyOrder(const Value::Entry& a, const Value::Entry& b) {
    const auto rank = [](const Value& key) { return key.IsNumber() ? 0 : key.GetTag() == Value::Tag::String ? 1 : 2; };
    if (rank(a.key) != rank(b.key)) return rank(a.key) < rank(b.key);
    if (a.key.IsNumber()) return a.key.AsNumber() < b.key.AsNumber();
    return a.key.GetTag() == Value::Tag::String && a.key.AsString() < b.key.AsString();
}

const Type& EntryType(const Type& container, const Value& key) {
    if (container.kind == Kind::Map) return *container.element;
    const Type& owner = container.kind == Kind::Shared ? *container.element : container;
    const Field* field = key.GetTag() == Value::Tag::String ? owner.FindField(key.AsString()) : nullptr;
    return field ? *field->type : TypeOf<Value>();
}

class TableReader {
public:
    explicit TableReader(lua_State* state) : L(state) {}

    Value Read(int index, const Type& wanted) {
        if (lua_type(L, index) != LUA_TTABLE) return ToValue(L, index, wanted);
        luaL_checkstack(L, kWorkingSlots, "tables");
        const int table = AbsoluteIndex(L, index);
        if (const Type* type = ToClass(L, table)) return type;
        if (wanted.kind == Kind::Optional) return Read(table, *wanted.element);
        if (&wanted == &TypeOf<LuaTable>()) return Handle(L, table);
        return wanted.kind == Kind::Any ? ReadUntyped(table) : Copy(table, wanted);
    }

    Value Copy(int table, const Type& wanted) {
        if (++depth_ > kDeepestTable) throw Error("the table is nested deeper than {}", kDeepestTable);
        const auto length = wanted.kind == Kind::Map ? std::nullopt : ListLength(L, table, wanted.kind == Kind::List);
        Value copy = length ? CopyList(table, *length, wanted) : CopyMap(table, wanted);
        --depth_;
        return copy;
    }

private:
    // Whatever a script returns must be readable, so what cannot be copied stays a handle.
    Value ReadUntyped(int table) {
        if (lua_getmetatable(L, table)) {
            lua_pop(L, 1);
            return Handle(L, table);
        }
        if (depth_ == kDeepestTable) return Handle(L, table);
        const auto [entry, isNew] = copies_.try_emplace(lua_topointer(L, table));
        Value& copy = entry->second;
        if (isNew) copy = Copy(table, TypeOf<Value>());
        return copy.IsNil() ? Handle(L, table) : copy;
    }

    Value CopyList(int table, int length, const Type& wanted) {
        Value::List list;
        for (int i = 1; i <= length; ++i) {
            lua_rawgeti(L, table, i);
            list.push_back(Read(-1, wanted.kind == Kind::List ? *wanted.element : TypeOf<Value>()));
            lua_pop(L, 1);
        }
        return list;
    }

    Value CopyMap(int table, const Type& wanted) {
        Value::Map map;
        for (lua_pushnil(L); lua_next(L, table); lua_pop(L, 1)) {
            const Value key = Read(-2, TypeOf<Value>());
            map.push_back({key, Read(-1, EntryType(wanted, key))});
        }
        std::sort(map.begin(), map.end(), &KeyOrder);
        return map;
    }

    lua_State* L;
    int depth_ = 0;
    std::unordered_map<const void*, Value> copies_;  // Nil while the table is being copied.
};

Value StringValue(std::string_view text, const Type& wanted) {
    // Servers and save files carry 64-bit ids as text.
    if (wanted.kind == Kind::Integer && wanted.name == TypeOf<int64_t>().name) {
        if (const auto number = ParseInt64(text)) return *number;
    }
    return std::string(text);
}

}  // namespace

void PushValue(lua_State* L, const Value& value) {
    luaL_checkstack(L, kWorkingSlots, "values");
    switch (value.GetTag()) {
        case Value::Tag::Nil: return lua_pushnil(L);
        case Value::Tag::Bool: return lua_pushboolean(L, value.AsBool());
        case Value::Tag::Integer: return PushInteger(L, value.AsInteger());
        case Value::Tag::Float:
        case Value::Tag::Double: return lua_pushnumber(L, value.AsNumber());
        case Value::Tag::String: return PushString(L, value.AsString());
        case Value::Tag::List: return PushList(L, value.AsList());
        case Value::Tag::Map: return PushMap(L, value.AsMap());
        case Value::Tag::Class: return PushClass(L, value.AsClass());
        case Value::Tag::Record: return PushRecord(L, value);
        case Value::Tag::Shared: return PushShared(L, value);
        case Value::Tag::Entity: {
            Entity* entity = Entity::Find(value.AsEntityId());
            return entity ? PushObject(L, *entity, value) : lua_pushnil(L);
        }
    }
}

void PushValue(lua_State* L, const Value& value, const Type& type) {
    const bool isUnsigned = type.kind == Kind::Integer && type.name == TypeOf<uint64_t>().name;
    if (isUnsigned && value.GetTag() == Value::Tag::Integer) {
        return PushUnsigned(L, static_cast<uint64_t>(value.AsInteger()));
    }
    if (type.kind == Kind::Optional) return PushValue(L, value, *type.element);
    if (type.kind != Kind::List || value.GetTag() != Value::Tag::List) return PushValue(L, value);
    luaL_checkstack(L, kWorkingSlots, "values");
    PushList(L, value.AsList(), type.element);
}

Value ToValue(lua_State* L, int index, const Type& wanted) {
    switch (lua_type(L, index)) {
        case LUA_TNONE:
        case LUA_TNIL: return {};
        case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0;
        case LUA_TNUMBER: {
            const double number = lua_tonumber(L, index);
            return wanted.kind == Kind::Float ? Value(number) : NumberValue(number);
        }
        case LUA_TSTRING: return StringValue(ToString(L, index), wanted);
        case LUA_TTABLE: return TableReader(L).Read(index, wanted);
        case LUA_TUSERDATA:
            if (const Instance* instance = ToInstance(L, index)) return instance->value;
            break;
        case LUA_TLIGHTUSERDATA:
            // This is cjson.null.
            if (!lua_touserdata(L, index)) return {};
            break;
        case kTypeCData:
            if (const auto number = ToInteger(L, index)) return *number;
            break;
        default: break;
    }
    return Handle(L, index);
}

Value ToValue(lua_State* L, int index) {
    return ToValue(L, index, TypeOf<Value>());
}

Value CopyTable(lua_State* L, int index) {
    return TableReader(L).Copy(AbsoluteIndex(L, index), TypeOf<Value>());
}

Value::List StackValues(lua_State* L) {
    luaL_checkstack(L, kWorkingSlots, "values");
    Value::List values;
    for (int i = 1, count = lua_gettop(L); i <= count; ++i) values.push_back(ToValue(L, i));
    return values;
}

}  // namespace helvon::lua
