#pragma once

// Objects and records as Lua sees them: userdata with one metatable for each class, made at its first use.

#include "engine/reflect/Type.h"
#include "script/binding/LuaApi.h"

namespace helvon::lua {

struct Instance {
    const void* mark;  // Tells these from the userdata of other libraries.
    const Type* type;
    Value value;
    void* address;    // Of the record or the Object.
    EntityId entity;  // Of a scene object or component.

    // What the members of `type` take as their instance; null once the object has been destroyed.
    void* Live() const { return entity == EntityId{} || Entity::Find(entity) ? address : nullptr; }
    Object* LiveObject() const { return static_cast<Object*>(Live()); }
};

// Also sets the global IsDestroyed(object).
void OpenInstances(lua_State* L);

// The same object gives the same userdata. `value` holds the object.
void PushObject(lua_State* L, Object& object, const Value& value);
void PushRecord(lua_State* L, const Value& record);

// Null for every other value.
Instance* ToInstance(lua_State* L, int index);
// The live instance of `type` at that index; throws for anything else.
void* CheckInstance(lua_State* L, int index, const Type& type);

}  // namespace helvon::lua
