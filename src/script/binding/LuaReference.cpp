/*
 * Lets native code hold and call a Lua value through its registry slot. A call passes from Call
 * through CallForAll to With, which enters Lua by LuaVm::Run, and the destructor gives the slot
 * back.
 */
#include "script/binding/LuaReference.h"

#include "engine/reflect/Reflect.h"
#include "script/binding/LuaVm.h"
#include "script/binding/Values.h"

namespace helvon {

LuaReference::~LuaReference() {
    if (const auto vm = vm_.lock()) vm->Release(identity_, slot_);
}

LuaVm* LuaReference::Vm() const {
    const auto vm = vm_.lock();
    return vm && vm->IsOpen() ? vm.get() : nullptr;
}

void LuaReference::With(const std::function<void(lua_State*)>& body) const {
    LuaVm* vm = Vm();
    // Run would throw for a closed state; returning here leaves CallForAll with an empty list.
    if (!vm) return;
    vm->Run([&](lua_State* L) {
        Push(L);
        body(L);
    });
}

Value LuaReference::Call(std::span<const Value> arguments) {
    const Value::List results = CallForAll(arguments);
    return results.empty() ? Value() : results.front();
}

Value::List LuaReference::CallForAll(std::span<const Value> arguments) const {
    Value::List results;
    With([&](lua_State* L) {
        for (const Value& argument : arguments) lua::PushValue(L, argument);
        lua_call(L, Count(arguments), LUA_MULTRET);
        // lua_call has removed the function and its arguments, so the stack holds just the
        // results.
        results = lua::StackValues(L);
    });
    return results;
}

REFLECT(LuaReference, Callable) {}

}  // namespace helvon
