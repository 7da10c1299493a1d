/*
 * Wraps native objects and records in userdata and builds the metatable that the userdata of a
 * class share. PushObject and PushRecord go through PushInstance, which gets the metatable from
 * PushMetatable; that keeps it in the registry under the address of the Type. A key read by a
 * script is looked up among the methods first and then goes to Read, while an assignment goes to
 * Write. OpenInstances has to run before anything is pushed, since it stores the table of known
 * objects and the Lua function that MakeMetatable calls.
 */
#include "script/binding/Instances.h"

#include <array>
#include <new>

#include "engine/reflect/Boxing.h"
#include "script/binding/Members.h"
#include "script/binding/Values.h"

namespace helvon::lua {
namespace {

// Its address identifies an Instance; the value is not read.
constexpr char kMark = 0;
constexpr const char* kObjects = "helvon.objects";
constexpr const char* kMakeIndex = "helvon.makeIndex";
constexpr std::array kOperators = {"__add", "__sub", "__mul", "__div", "__mod",    "__pow",     "__unm",
                                   "__lt",  "__le",  "__eq",  "__len", "__concat", "__tostring"};

// Written in Lua so that finding a method costs no native call, and the compiler can fold it away.
constexpr std::string_view kIndexScript = R"(
    local methods, read = ...
    return function(self, key) return methods[key] or read(self, key) end
)";

Instance& Self(lua_State* L) {
    Instance* instance = ToInstance(L, 1);
    if (!instance) throw Error("expected a native object");
    return *instance;
}

// The key is at index 2, and the upvalue maps the names of the class's fields to them.
const Field* KeyedField(lua_State* L) {
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(1));
    const auto* field = static_cast<const Field*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return field;
}

int Read(lua_State* L) {
    const Field* field = KeyedField(L);
    // Returning no results makes an unknown key read as nil, whereas Write passes the null on and
    // WriteField raises an error.
    return field ? ReadField(L, *Self(L).type, *field) : 0;
}

int Write(lua_State* L) {
    return WriteField(L, *Self(L).type, KeyedField(L));
}

// Another finalizer may still reach the userdata, so it is left as that of a destroyed object.
int Collect(lua_State* L) {
    Instance& instance = Self(L);
    // With a null address Live gives null whatever the entity, so a later call ends in the error
    // of CheckInstance.
    instance.address = nullptr;
    std::exchange(instance.value, {});
    return 0;
}

std::string RecordText(const Instance& record) {
    std::string text;
    for (const Field* field : record.type->layout) {
        if (!field->address || field->type->kind != Type::Kind::Float) continue;
        // As a float, 0.1 is written as 0.1 and not as 0.10000000149011612.
        const auto number = static_cast<float>(field->Get(record.address).AsNumber());
        text += fmt::format("{}{}", text.empty() ? "" : ", ", number);
    }
    return fmt::format("{}({})", record.type->name, text);
}

int Describe(lua_State* L) {
    const Instance& instance = Self(L);
    const Field* name = instance.type->FindField("name", Lua);
    // This test comes before the name is read, because reading it needs a live address.
    if (!instance.Live()) {
        PushString(L, "destroyed " + instance.type->name);
    } else if (name && name->type->kind == Type::Kind::String) {
        PushString(L, fmt::format("{} ({})", name->Get(instance.address).AsString(), instance.type->name));
    } else {
        PushString(L, instance.type->kind == Type::Kind::Record ? RecordText(instance) : instance.type->name);
    }
    return 1;
}

int IsDestroyed(lua_State* L) {
    const Instance* instance = ToInstance(L, 1);
    // Nil and a missing argument count as destroyed; a number or a string does not.
    lua_pushboolean(L, instance ? !instance->Live() : lua_isnoneornil(L, 1));
    return 1;
}

// Pushes the table of the methods and the table of the fields. A class's own field hides that of its base.
void PushMembers(lua_State* L, const Type& type) {
    lua_newtable(L);
    for (const Type* owner = &type; owner; owner = owner->base) {
        for (const Method& method : owner->methods) {
            // The overloads are looked up from `type`, not from `owner`, so a name met again in a
            // base gives the same set and may overwrite the entry.
            if (PushMethod(L, type, method.name)) lua_setfield(L, -2, method.name.c_str());
        }
    }
    lua_newtable(L);
    for (const Type* owner = &type; owner; owner = owner->base) {
        for (const Field& field : owner->fields) {
            if (type.FindField(field.name, Lua) != &field) continue;
            // The table holds bare pointers into the type's list of fields, so that list must stay
            // where it is.
            PushPointer(L, &field);
            lua_setfield(L, -2, field.name.c_str());
        }
    }
}

void MakeMetatable(lua_State* L, const Type& type) {
    lua_newtable(L);
    const int metatable = lua_gettop(L);
    lua_getfield(L, LUA_REGISTRYINDEX, kMakeIndex);
    PushMembers(L, type);
    // The copy becomes the upvalue of Write and the original that of Read, so both closures share
    // one table of fields.
    lua_pushvalue(L, -1);
    lua_pushcclosure(L, &Guarded<Write>, 1);
    lua_setfield(L, metatable, "__newindex");
    lua_pushcclosure(L, &Guarded<Read>, 1);
    // Above the metatable lie the maker, the methods and the Read closure; the call replaces the
    // three with the function for __index.
    lua_call(L, 2, 1);
    lua_setfield(L, metatable, "__index");

    lua_pushcfunction(L, &Guarded<Collect>);
    lua_setfield(L, metatable, "__gc");
    lua_pushcfunction(L, &Guarded<Describe>);
    lua_setfield(L, metatable, "__tostring");
    // With this entry, getmetatable gives a script the class name instead of the table.
    PushString(L, type.name);
    lua_setfield(L, metatable, "__metatable");
    // This runs after Describe has been set, so a class's own __tostring replaces it.
    for (const char* name : kOperators) {
        if (PushMethod(L, type, name)) lua_setfield(L, metatable, name);
    }
}

void PushMetatable(lua_State* L, const Type& type) {
    PushPointer(L, &type);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_isnil(L, -1)) return;
    lua_pop(L, 1);
    MakeMetatable(L, type);
    // The metatable is stored once it is complete, so an error on the way leaves no unfinished one
    // in the registry.
    PushPointer(L, &type);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void PushInstance(lua_State* L, const Type& type, Value value, void* address) {
    PushMetatable(L, type);
    // The entity is read before the value is moved away. For a value of another kind the default
    // id makes Live go by the address alone.
    const EntityId entity = value.GetTag() == Value::Tag::Entity ? value.AsEntityId() : EntityId{};
    new (lua_newuserdata(L, sizeof(Instance))) Instance{&kMark, &type, std::move(value), address, entity};
    // lua_setmetatable takes the table from the top, so the userdata goes below it and is what
    // remains.
    lua_insert(L, -2);
    lua_setmetatable(L, -2);
}

}  // namespace

void OpenInstances(lua_State* L) {
    lua_newtable(L);
    lua_newtable(L);
    // Weak values let a userdata be collected although this table lists it.
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    lua_setfield(L, LUA_REGISTRYINDEX, kObjects);

    // The chunk is stored without being called, as each metatable calls it with its own methods
    // and Read closure. Its name lets Raise skip its frames.
    LoadChunk(L, kIndexScript, kBindingChunk);
    lua_setfield(L, LUA_REGISTRYINDEX, kMakeIndex);
    lua_register(L, "IsDestroyed", &IsDestroyed);
}

void PushObject(lua_State* L, Object& object, const Value& value) {
    lua_getfield(L, LUA_REGISTRYINDEX, kObjects);
    PushPointer(L, &object);
    lua_rawget(L, -2);
    // The userdata of a destroyed object may linger while a new object has its address.
    if (const Instance* known = ToInstance(L, -1); !known || !known->Live()) {
        lua_pop(L, 1);
        PushInstance(L, object.GetType(), value, &object);
        PushPointer(L, &object);
        lua_pushvalue(L, -2);
        // The stack is objects, userdata, pointer, userdata, so -4 is the table of objects.
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
}

void PushRecord(lua_State* L, const Value& record) {
    // Values share their record, and a script must not be able to change Vector3.zero.
    const Type& type = *record.InstanceType();
    Value copy = type.read ? type.read(record.AsInstance(type)) : record;
    // The address comes from the copy and not from `record`, so it belongs to the value that the
    // userdata keeps.
    void* address = copy.AsInstance(type);
    PushInstance(L, type, std::move(copy), address);
}

Instance* ToInstance(lua_State* L, int index) {
    auto* instance = static_cast<Instance*>(lua_touserdata(L, index));
    // A light userdata has length 0 and a foreign block may be shorter than an Instance, so the
    // size is compared before the mark is read.
    return instance && lua_objlen(L, index) == sizeof(Instance) && instance->mark == &kMark ? instance : nullptr;
}

void* CheckInstance(lua_State* L, int index, const Type& type) {
    const Instance* instance = ToInstance(L, index);
    if (!instance || !instance->type->IsA(type)) {
        // A script gets here with object.Method(x) in place of object:Method(x), since x then
        // stands where the instance belongs.
        ToValue(L, index).ThrowExpected(fmt::format("a {} before a colon", type.name));
    }
    void* address = instance->Live();
    if (!address) throw Error("the object has been destroyed");
    return address;
}

}  // namespace helvon::lua
