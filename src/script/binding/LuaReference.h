#pragma once

#include "engine/reflect/Callable.h"
#include "script/binding/LuaApi.h"

namespace helvon {

class LuaVm;

// Keeps a Lua value that native code cannot copy, mostly a function or a table, from being collected. It does not
// keep the state alive; once that is closed, a call does nothing.
class LuaReference : public Callable {
public:
    LuaReference(std::weak_ptr<LuaVm> vm, const void* identity, int slot, int luaType)
        : vm_(std::move(vm)), identity_(identity), slot_(slot), luaType_(luaType) {}
    ~LuaReference() override;
    LuaReference(const LuaReference&) = delete;
    LuaReference& operator=(const LuaReference&) = delete;

    // Null once the state is closed.
    LuaVm* Vm() const;
    int LuaType() const { return luaType_; }

    void Push(lua_State* L) const { lua_rawgeti(L, LUA_REGISTRYINDEX, slot_); }
    // Runs `body` with the value as all that is on the stack. The body may destroy this reference.
    void With(const std::function<void(lua_State*)>& body) const;

    Value Call(std::span<const Value> arguments) override;
    Value::List CallForAll(std::span<const Value> arguments) const;

private:
    std::weak_ptr<LuaVm> vm_;
    const void* identity_;
    int slot_;
    int luaType_;
};

}  // namespace helvon
