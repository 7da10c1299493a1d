/*
 * Reads and writes a Lua table through a LuaReference, whose With runs each callback with the
 * table in slot 1. Each result is set beforehand to what an unset handle should give: nil, 0 or an
 * empty list.
 */
#include "script/LuaTable.h"

#include "script/binding/LuaReference.h"
#include "script/binding/Values.h"

namespace helvon {

LuaTable::operator bool() const {
    return reference_ && reference_->Vm();
}

Value LuaTable::Read(const Value& key, const Type& wanted) const {
    Value value;
    if (!reference_) return value;
    reference_->With([&](lua_State* L) {
        lua::PushValue(L, key);
        // Replaces the key in slot 2 with its value and heeds metatables, so it may run Lua code.
        // `wanted` then steers the conversion to the type the caller asked for.
        lua_gettable(L, 1);
        value = lua::ToValue(L, 2, wanted);
    });
    return value;
}

void LuaTable::Set(const Value& key, const Value& value) const {
    if (!reference_) return;
    reference_->With([&](lua_State* L) {
        lua::PushValue(L, key);
        lua::PushValue(L, value);
        lua_settable(L, 1);
    });
}

int LuaTable::Length() const {
    size_t length = 0;
    if (reference_) reference_->With([&](lua_State* L) { length = lua_objlen(L, 1); });
    return static_cast<int>(length);
}

Value LuaTable::ToValue() const {
    Value copy = Value::List();
    if (reference_) reference_->With([&](lua_State* L) { copy = lua::CopyTable(L, 1); });
    return copy;
}

Value Boxing<LuaTable>::Box(const LuaTable& table) {
    return Value::OfShared(table.reference_);
}

void Boxing<LuaTable>::Assign(LuaTable& table, const Value& value) {
    // A function is held by a LuaReference too, so the Lua type is checked as well. Nil passes and
    // unsets the handle; a refused value throws before the handle changes.
    const bool isReference = value.InstanceType() == &TypeOf<LuaReference>();
    auto reference = isReference ? Unbox<std::shared_ptr<LuaReference>>(value) : nullptr;
    if (!value.IsNil() && (!reference || reference->LuaType() != LUA_TTABLE)) value.ThrowExpected("a table");
    table.reference_ = std::move(reference);
}

}  // namespace helvon
