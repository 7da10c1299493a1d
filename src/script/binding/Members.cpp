/*
 * Carries calls and field access from Lua to reflected methods and fields. PushMethod gives Lua a
 * closure over a shared set of overloads; when it is called, Call lets the set choose a signature,
 * and Invoke converts the arguments, calls the method and pushes what it gives. Calls, reads and
 * writes run inside AsMember, which adds the names to their errors.
 */
#include "script/binding/Members.h"

#include <array>
#include <map>

#include "engine/core/Error.h"
#include "script/binding/Instances.h"
#include "script/binding/Overloads.h"
#include "script/binding/Values.h"

namespace helvon::lua {
namespace {

// Three arguments fit the array in Call without an allocation; four take a list, which lives until
// Invoke has returned.
constexpr size_t kFewParameters = 3;

// Runs `body` and puts the member's name before what it throws.
template <class Body>
int AsMember(lua_State* L, const Type& type, std::string_view member, Body body) {
    try {
        return body();
    } catch (const std::exception& error) {
        PushString(L, fmt::format("{}.{}: {}", type.name, member, error.what()));
    }
    // Raise stands outside the handler, so the exception is gone before the Lua error unwinds. A
    // Lua error from the body is no std::exception and passes unchanged.
    return Raise(L, ToString(L, -1));
}

void ReadArgument(lua_State* L, int index, const Signature::Input& input, Value& argument) {
    const int luaType = lua_type(L, index);
    const Type::Kind kind = input.type->kind;
    // Most arguments are numbers, for which the general way is a good part of a short call's time.
    if (luaType == LUA_TNUMBER && (kind == Type::Kind::Float || kind == Type::Kind::Integer)) {
        argument = lua_tonumber(L, index);
    } else {
        // LUA_TNONE lies below LUA_TNIL, so a missing argument and an explicit nil both take the
        // default.
        argument = input.fallback && luaType <= LUA_TNIL ? *input.fallback : ToValue(L, index, *input.type);
    }
}

int Invoke(lua_State* L, const Signature& signature, Value* arguments) {
    const Method& method = *signature.method;
    void* instance = method.isStatic ? nullptr : CheckInstance(L, 1, *signature.owner);
    int index = signature.FirstIndex();
    for (const Signature::Input& input : signature.inputs) {
        // Outputs take no Lua argument. For an input, an output and an input, starting at index 2,
        // the indices 2 and 3 fill the positions 0 and 2, and position 1 is left to the method.
        ReadArgument(L, index++, input, arguments[input.position]);
    }

    const Value result = method.Invoke(instance, arguments);
    if (method.result) PushValue(L, result, *method.result);
    // The outputs follow the method's own result in the order of their parameters, and the number
    // returned must match what was pushed.
    for (const size_t position : signature.outputs)
        PushValue(L, arguments[position], *method.parameters[position].type);
    return (method.result ? 1 : 0) + Count(signature.outputs);
}

int Call(lua_State* L) {
    const auto& overloads = *static_cast<const Overloads*>(lua_touserdata(L, lua_upvalueindex(1)));
    return AsMember(L, overloads.Class(), overloads.Name(), [&] {
        const Signature& signature = overloads.Choose(L);
        const size_t count = signature.method->parameters.size();
        if (count > kFewParameters) return Invoke(L, signature, Value::List(count).data());
        std::array<Value, kFewParameters> arguments;
        return Invoke(L, signature, arguments.data());
    });
}

// The registry never changes, so all states share what has been gathered from it.
const Overloads& OverloadsOf(const Type& type, std::string_view name) {
    static std::map<std::pair<const Type*, std::string>, Overloads> known;
    // Elements of a std::map keep their address, on which the closures of PushMethod rely. A name
    // without overloads is stored too, so it is searched for once.
    return known.try_emplace({&type, std::string(name)}, type, name).first->second;
}

void* InstanceFor(lua_State* L, const Type& type, const Field& field) {
    if (field.isStatic) return nullptr;
    // A class is a table in Lua, so a read of an object's field through the class ends here.
    if (lua_istable(L, 1)) throw Error("it belongs to the objects, not to the class");
    return CheckInstance(L, 1, type);
}

}  // namespace

bool PushMethod(lua_State* L, const Type& type, std::string_view name) {
    const Overloads& overloads = OverloadsOf(type, name);
    if (overloads.IsEmpty()) return false;
    PushPointer(L, &overloads);
    lua_pushcclosure(L, &Call, 1);
    return true;
}

int ReadField(lua_State* L, const Type& type, const Field& field) {
    return AsMember(L, type, field.name, [&] {
        PushValue(L, field.Get(InstanceFor(L, type, field)), *field.type);
        return 1;
    });
}

int WriteField(lua_State* L, const Type& type, const Field* field) {
    // The view points into the key at index 2, which stays on the stack while the body runs.
    return AsMember(L, type, lua_type(L, 2) == LUA_TSTRING ? ToString(L, 2) : "?", [&] {
        if (!field) throw Error("there is no such field");
        if (!field->IsWritable()) throw Error("it cannot be set");
        field->Set(InstanceFor(L, type, *field), ToValue(L, 3, *field->type));
        return 0;
    });
}

}  // namespace helvon::lua
