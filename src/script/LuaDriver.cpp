/*
 * Compiles one small Lua function in Drive and calls it at each frame step with the name of the
 * global to run.
 */
#include "script/LuaDriver.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "script/LuaState.h"

namespace helvon {
namespace {

// The global is looked up on each call, so a redefined one takes effect at once; rawget bypasses
// any metatable on _G.
constexpr std::string_view kCallGlobal = R"(return function(name, ...)
    local hook = rawget(_G, name)
    if type(hook) == "function" then hook(...) end
end)";

}  // namespace

void LuaDriver::Drive(LuaState& state) {
    callGlobal_ = Unbox<LuaFunction>(state.DoString(kCallGlobal, "driver").front());
}

void LuaDriver::OnFixedUpdate() {
    callGlobal_.Call("FixedUpdate", Time::FixedDeltaTime());
}

void LuaDriver::OnUpdate() {
    callGlobal_.Call("Update", Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void LuaDriver::OnLateUpdate() {
    callGlobal_.Call("LateUpdate");
}

REFLECT(LuaDriver, Component) {}

}  // namespace helvon
