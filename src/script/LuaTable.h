#pragma once

#include "engine/reflect/Boxing.h"

namespace helvon {

class LuaReference;

// A handle to a Lua table, which goes back to Lua as the very same table; copies are cheap. It is unset when it was
// given nil, has been disposed or has outlived its state, and then reads as an empty table. Main thread only.
class LuaTable {
public:
    LuaTable() = default;
    LuaTable(std::nullptr_t) {}
    explicit LuaTable(std::shared_ptr<LuaReference> reference) : reference_(std::move(reference)) {}

    explicit operator bool() const;
    bool operator==(const LuaTable&) const = default;

    // table[key], taken as an argument of type T would be: Get<int>(1), Get<LuaTable>("rows").
    template <class T = Value>
    T Get(const Value& key) const {
        return Unbox<T>(Read(key, TypeOf<T>()));
    }
    void Set(const Value& key, const Value& value) const;
    int Length() const;
    // A copy, as a list or a map.
    Value ToValue() const;

    // Lets go of the table; copies of the handle keep it.
    void Dispose() { reference_.reset(); }

private:
    friend struct Boxing<LuaTable>;

    Value Read(const Value& key, const Type& wanted) const;

    std::shared_ptr<LuaReference> reference_;
};

template <>
struct Boxing<LuaTable> {
    static Type Describe() { return detail::NamedType(Type::Kind::Any, "table"); }
    static Value Box(const LuaTable& table);
    static void Assign(LuaTable& table, const Value& value);
};

}  // namespace helvon
