/*
 * Gives Lua a table for each visible type and puts it under its global names. A registry table
 * links types and tables in both directions: PushClass makes a type's table on first demand and
 * enters it there, and the metamethods find their type again through ToClass. Members are looked
 * up when a script first asks for them. OpenClasses has to run before any other use, since it
 * creates the registry table and the metatable.
 */
#include "script/binding/Classes.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "script/binding/Members.h"

namespace helvon::lua {
namespace {

// Maps each Type to its table, and back.
constexpr const char* kClasses = "helvon.classes";
constexpr const char* kClassMetatable = "helvon.class";

const Type& Self(lua_State* L) {
    const Type* type = ToClass(L, 1);
    if (!type) throw Error("expected a class");
    return *type;
}

int Read(lua_State* L) {
    // Members have string names, so any other key simply reads as nil.
    if (lua_type(L, 2) != LUA_TSTRING) return 0;
    const Type& type = Self(L);
    const std::string_view name = ToString(L, 2);
    if (const Field* field = type.FindField(name, Lua); field && field->isStatic) return ReadField(L, type, *field);
    if (const Enumerator* enumerator = type.FindEnumerator(name)) {
        PushInteger(L, enumerator->value);
        return 1;
    }
    if (!PushMethod(L, type, name)) return 0;
    // Stores the method in the class table itself. `__index` runs only for absent keys, so the
    // next read of that name no longer comes here. Static fields are not stored, as their values
    // may change.
    lua_pushvalue(L, 2);
    lua_pushvalue(L, -2);
    lua_rawset(L, 1);
    return 1;
}

int Write(lua_State* L) {
    const Type& type = Self(L);
    // A registered field goes to WriteField even when the value is a function; so does any value
    // that is not a function, with a null field if the name is unknown.
    const Field* field = type.FindField(CheckString(L, 2), Lua);
    // A script may add functions of its own to a class, as it would to a module of that name.
    if (field || !lua_isfunction(L, 3)) return WriteField(L, type, field);
    // Raw, because an ordinary assignment would call this metamethod again.
    lua_rawset(L, 1);
    return 0;
}

int Describe(lua_State* L) {
    PushString(L, Self(L).name);
    return 1;
}

// Replaces the table on top of the stack with its member of that name, which is made if it is missing.
void EnterTable(lua_State* L, const std::string& name, const Type* type) {
    PushString(L, name);
    // Raw access here and below, as the parent may itself be a class, whose metamethods would
    // otherwise step in.
    lua_rawget(L, -2);
    // Anything under that name that is not a table is replaced.
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        type ? PushClass(L, *type) : lua_newtable(L);
        PushString(L, name);
        lua_pushvalue(L, -2);
        // The stack is now parent, table, name, table, which puts the parent at -4. Afterwards the
        // parent is dropped and the new table remains.
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
}

void Publish(lua_State* L, const std::string& luaNamespace, const std::string& name) {
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    if (!luaNamespace.empty()) EnterTable(L, luaNamespace, nullptr);
    std::string path;
    // For "A.B" the registry is asked for "A" and then "A.B". A step that names a type gets its
    // class and any other a plain table, so it does not matter whether "A" or "A.B" is published
    // first.
    for (const std::string& step : Split(name, '.')) {
        path += path.empty() ? step : "." + step;
        EnterTable(L, step, Registry::Find(path));
    }
    lua_pop(L, 1);
}

}  // namespace

// Enumerations count even when they are not marked as exported.
bool IsVisible(const Type& type) {
    return type.exported || type.kind == Type::Kind::Enum;
}

void OpenClasses(lua_State* L) {
    lua_newtable(L);
    lua_setfield(L, LUA_REGISTRYINDEX, kClasses);
    constexpr luaL_Reg kMetamethods[] = {
        {"__index", &Guarded<Read>}, {"__newindex", &Guarded<Write>}, {"__tostring", &Guarded<Describe>}, {}};
    luaL_newmetatable(L, kClassMetatable);
    luaL_register(L, nullptr, kMetamethods);
    lua_pop(L, 1);

    for (const Type* type : Registry::All()) {
        if (!IsVisible(*type)) continue;
        Publish(L, "", type->name);
        if (!type->luaNamespace.empty()) Publish(L, type->luaNamespace, type->name);
        for (const std::string& alias : type->aliases) Publish(L, "", alias);
    }
}

void PushClass(lua_State* L, const Type& type) {
    lua_getfield(L, LUA_REGISTRYINDEX, kClasses);
    const int classes = lua_gettop(L);
    // Looked up by the type's address, so publishing one type under several names gives the same
    // table each time.
    PushPointer(L, &type);
    lua_rawget(L, classes);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        luaL_setmetatable(L, kClassMetatable);
        PushPointer(L, &type);
        lua_pushvalue(L, -2);
        // Enters type to table, and the lines below table to type; ToClass depends on the second.
        // Both leave the class table on top. These entries also keep it from being collected.
        lua_rawset(L, classes);
        lua_pushvalue(L, -1);
        PushPointer(L, &type);
        lua_rawset(L, classes);
    }
    lua_remove(L, classes);
}

const Type* ToClass(lua_State* L, int index) {
    // Copied before anything else is pushed, since a negative index would then point elsewhere.
    lua_pushvalue(L, index);
    lua_getfield(L, LUA_REGISTRYINDEX, kClasses);
    lua_insert(L, -2);
    lua_rawget(L, -2);
    // Gives null for anything that is not a class, because the lookup then finds no userdata.
    const auto* type = static_cast<const Type*>(lua_touserdata(L, -1));
    lua_pop(L, 2);
    return type;
}

}  // namespace helvon::lua
