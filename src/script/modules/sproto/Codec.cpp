#include "script/modules/sproto/Codec.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "script/modules/sproto/Format.h"

namespace helvon::lua::sproto {
namespace {

using Kind = FieldType::Kind;

// The functions that encode take the value on top of the stack, and those that decode push it.

// What travels for an integer, a boolean or a double.
int64_t BitsOf(lua_State* L, const FieldType& field) {
    if (field.kind == Kind::Boolean) return ExpectBoolean(L, -1);
    if (field.kind == Kind::Double) return std::bit_cast<int64_t>(ExpectNumber(L, -1));
    if (field.scale == 1) return ExpectSigned(L, -1);
    const double scaled = std::round(ExpectNumber(L, -1) * field.scale);
    if (!(std::abs(scaled) < 0x1p63)) throw Error("the number is out of range");
    return static_cast<int64_t>(scaled);
}

size_t WidthOf(const FieldType& field, int64_t bits) {
    if (field.kind == Kind::Boolean) return 1;
    return field.kind == Kind::Integer && std::in_range<int32_t>(bits) ? sizeof(int32_t) : sizeof(int64_t);
}

bool IsNumeric(const FieldType& field) {
    return field.kind != Kind::String && field.kind != Kind::Struct;
}

std::string EncodeBlock(lua_State* L, const FieldType& field, int depth) {
    return field.type ? EncodeStruct(L, *field.type, depth + 1) : std::string(ExpectString(L, -1));
}

// Calls `visit` with each element of the array on top of the stack.
template <class Visit>
void ForEachElement(lua_State* L, const FieldType& field, Visit visit) {
    ExpectTable(L, -1);
    const int table = lua_gettop(L);
    if (!field.key) {
        for (int i = 1; i <= static_cast<int>(lua_objlen(L, table)); ++i, lua_pop(L, 1)) {
            lua_rawgeti(L, table, i);
            visit();
        }
        return;
    }
    for (lua_pushnil(L); lua_next(L, table); lua_settop(L, table + 1)) {
        if (field.value) {
            lua_createtable(L, 0, 2);
            lua_pushvalue(L, table + 1);
            lua_setfield(L, -2, field.key->name.c_str());
            lua_pushvalue(L, table + 2);
            lua_setfield(L, -2, field.value->name.c_str());
        }
        visit();
    }
}

std::string EncodeArray(lua_State* L, const FieldType& field, int depth) {
    std::string bytes;
    if (!IsNumeric(field)) {
        ForEachElement(L, field, [&] { AppendBlock(bytes, EncodeBlock(L, field, depth)); });
        return bytes;
    }
    std::vector<int64_t> elements;
    size_t width = 0;
    ForEachElement(L, field, [&] { width = std::max(width, WidthOf(field, elements.emplace_back(BitsOf(L, field)))); });
    if (!elements.empty() && field.kind != Kind::Boolean) bytes += static_cast<char>(width);
    for (const int64_t bits : elements) AppendLittleEndian(bytes, bits, width);
    return bytes;
}

void EncodeField(lua_State* L, const FieldType& field, StructWriter& writer, int depth) {
    if (field.isArray) return writer.AddBlock(field.tag, EncodeArray(L, field, depth));
    if (!IsNumeric(field)) return writer.AddBlock(field.tag, EncodeBlock(L, field, depth));

    const int64_t bits = BitsOf(L, field);
    if (field.kind != Kind::Double && bits >= 0 && bits <= kLargestSmall) return writer.AddSmall(field.tag, bits);
    std::string block;
    AppendLittleEndian(block, bits, WidthOf(field, bits));
    writer.AddBlock(field.tag, block);
}

void DecodeElement(lua_State* L, const FieldType& field, const Slot& slot, int depth) {
    switch (field.kind) {
        case Kind::Integer:
            if (field.scale == 1) return PushInteger(L, slot.AsInteger());
            return lua_pushnumber(L, static_cast<double>(slot.AsInteger()) / field.scale);
        case Kind::Boolean:
            if (!slot.small) throw Error("expected a boolean, found a block");
            return lua_pushboolean(L, *slot.small != 0);
        case Kind::Double:
            if (slot.AsBlock().size() != sizeof(double))
                throw Error("a double cannot have {} bytes", slot.block.size());
            return lua_pushnumber(L, std::bit_cast<double>(FromLittleEndian(slot.block)));
        case Kind::String: return PushString(L, slot.AsBlock());
        case Kind::Struct: DecodeStruct(L, *field.type, slot.AsBlock(), depth + 1);
    }
}

// Moves the struct on top of the stack into the map.
void AddToMap(lua_State* L, const FieldType& field, int table) {
    lua_getfield(L, -1, field.key->name.c_str());
    if (lua_isnil(L, -1)) throw Error("an entry lacks its key");
    field.value ? lua_getfield(L, -2, field.value->name.c_str()) : lua_pushvalue(L, -2);
    SetMapEntry(L, table);
    lua_pop(L, 1);
}

void DecodeArray(lua_State* L, const FieldType& field, std::string_view bytes, int depth) {
    lua_newtable(L);
    const int table = lua_gettop(L);
    int count = 0;
    const auto add = [&](const Slot& slot) {
        DecodeElement(L, field, slot, depth);
        field.key ? AddToMap(L, field, table) : lua_rawseti(L, table, ++count);
    };

    if (!IsNumeric(field)) return ReadBlocks(bytes, [&](std::string_view block) { add({.block = block}); });
    if (field.kind == Kind::Boolean) {
        for (const char flag : bytes) add({.small = flag});
    } else if (!bytes.empty()) {
        WireReader reader(bytes);
        const size_t width = reader.Fixed(1);
        while (reader.Left() > 0) add({.block = reader.Take(width)});
    }
}

}  // namespace

std::string EncodeStruct(lua_State* L, const StructType& type, int depth) {
    EnterMessage(L, depth);
    ExpectTable(L, -1);
    StructWriter writer;
    for (const FieldType& field : type.fields) {
        lua_getfield(L, -1, field.name.c_str());
        if (!lua_isnil(L, -1)) InField(field.name, [&] { EncodeField(L, field, writer, depth); });
        lua_pop(L, 1);
    }
    return writer.Bytes();
}

size_t DecodeStruct(lua_State* L, const StructType& type, std::string_view bytes, int depth) {
    EnterMessage(L, depth);
    lua_newtable(L);
    return ReadStruct(bytes, [&](int64_t tag, const Slot& slot) {
        const FieldType* field = type.Find(tag);
        if (!field) return;
        InField(field->name, [&] {
            field->isArray ? DecodeArray(L, *field, slot.AsBlock(), depth) : DecodeElement(L, *field, slot, depth);
        });
        lua_setfield(L, -2, field->name.c_str());
    });
}

}  // namespace helvon::lua::sproto
