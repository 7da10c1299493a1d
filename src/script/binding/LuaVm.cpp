/*
 * Owns a Lua state, runs native bodies inside protected calls and hands out references to Lua
 * values. Run counts its nesting in depth_; while a call is under way Close just marks the state
 * as closed, and FreeWhenIdle frees it once the depth is back at zero. A dying LuaReference comes
 * back through Release.
 */
#include "script/binding/LuaVm.h"

#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "script/binding/LuaReference.h"

namespace helvon {
namespace {

// LuaJIT does not watch the C stack, which Lua and native code would use up by calling each other without end.
constexpr int kDeepestCall = 120;
// The traceback function, the function around RunBody and the pointer to the body.
constexpr int kSlotsForRun = 3;
constexpr char kVmKey = 0;

int AddTraceback(lua_State* L) {
    lua_getglobal(L, "tostring");
    lua_pushvalue(L, 1);
    // A __tostring metamethod may fail or give no string, so the call is protected and has a
    // substitute text.
    if (lua_pcall(L, 1, 1, 0) != 0 || !lua_isstring(L, -1)) lua_pushliteral(L, "an error that has no text");
    // An error that has already crossed native code has the longer traceback.
    if (!Contains(lua::ToString(L, -1), "stack traceback:")) luaL_traceback(L, L, lua_tostring(L, -1), 1);
    return 1;
}

int RunBody(lua_State* L) {
    const auto& body = *static_cast<const std::function<void(lua_State*)>*>(lua_touserdata(L, 1));
    // This drops the pointer but not the body, which the caller of Run owns.
    lua_settop(L, 0);
    body(L);
    return 0;
}

int KeepFunction(lua_State* L, lua_CFunction function) {
    // Run pushes the function outside a protected call, where a failed allocation could not be
    // caught; fetching a kept one allocates nothing.
    lua_pushcfunction(L, function);
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

}  // namespace

LuaVm& LuaVm::Of(lua_State* L) {
    lua::PushPointer(L, &kVmKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    auto* vm = static_cast<LuaVm*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return *vm;
}

LuaVm::LuaVm() : state_(luaL_newstate()) {
    if (!state_) throw Error("there is no memory for a Lua state");
    lua::PushPointer(state_, &kVmKey);
    lua::PushPointer(state_, this);
    lua_rawset(state_, LUA_REGISTRYINDEX);
    tracebackSlot_ = KeepFunction(state_, &AddTraceback);
    bodySlot_ = KeepFunction(state_, &lua::Guarded<RunBody>);
}

void LuaVm::Close() {
    open_ = false;
    FreeWhenIdle();
}

void LuaVm::FreeWhenIdle() {
    // state_ is null and open_ false before lua_close runs the finalizers, so a Release that they
    // cause leaves the state alone.
    if (!open_ && depth_ == 0 && state_) lua_close(std::exchange(state_, nullptr));
}

void LuaVm::Run(const std::function<void(lua_State*)>& body) {
    if (!open_) throw Error("the Lua state has been closed");
    if (depth_ == kDeepestCall || !lua_checkstack(state_, kSlotsForRun)) throw Error("Lua calls are nested too deeply");
    // The body may drop the last other owner of the machine, whose members are still needed after
    // the call.
    const std::shared_ptr<LuaVm> self = shared_from_this();

    const int top = lua_gettop(state_);
    lua_rawgeti(state_, LUA_REGISTRYINDEX, tracebackSlot_);
    lua_rawgeti(state_, LUA_REGISTRYINDEX, bodySlot_);
    lua::PushPointer(state_, &body);
    ++depth_;
    std::optional<std::string> failure;
    // The message is copied, as settop removes it and FreeWhenIdle may close the state that owns
    // it.
    if (lua_pcall(state_, 1, 0, top + 1) != 0) failure = lua::ToString(state_, -1);
    --depth_;
    lua_settop(state_, top);

    FreeWhenIdle();
    if (failure) throw Error(*failure);
}

std::shared_ptr<LuaReference> LuaVm::Hold(lua_State* L, int index) {
    // The slot keeps the value from being collected, so its address cannot pass to another value
    // while the entry exists.
    const void* identity = lua_topointer(L, index);
    if (const auto held = references_.find(identity); held != references_.end()) return held->second.lock();

    lua_pushvalue(L, index);
    // luaL_ref pops the value, so its type is taken first.
    const int luaType = lua_type(L, -1);
    auto reference =
        std::make_shared<LuaReference>(weak_from_this(), identity, luaL_ref(L, LUA_REGISTRYINDEX), luaType);
    references_.emplace(identity, reference);
    return reference;
}

void LuaVm::Release(const void* identity, int slot) {
    references_.erase(identity);
    if (open_ && lua_checkstack(state_, 1)) luaL_unref(state_, LUA_REGISTRYINDEX, slot);
}

}  // namespace helvon
