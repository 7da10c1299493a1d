#include "shell/lua/LuaManager.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "script/LuaDriver.h"
#include "script/LuaWaits.h"
#include "shell/lua/LuaLoader.h"
#include "shell/util/Util.h"

namespace helvon {

void LuaManager::Init() {
    Close();
    loader_ = std::make_shared<LuaLoader>();
    lua_ = std::make_unique<LuaState>(loader_);
    OpenWaitHelpers(*lua_, this);
}

void LuaManager::InitStart() {
    State().Loader().AddSearchPath(Util::GetRelativePath(true) + "lua");
    if (loader_->IsBundleMode()) loader_->AddGameBundles();

    // The game may close its state before it has finished starting.
    const LuaTable globals = lua_->Globals();
    DoFile("Main.lua");
    if (globals) CallFunction("Main");
    if (!globals || loop_) return;
    loop_ = GetObject().AddComponent<LuaDriver>();
    loop_->Drive(*lua_);
}

void LuaManager::Close() {
    if (loop_) loop_->Stop();
    Destroy(std::exchange(loop_, nullptr));
    StopAllTasks();
    lua_.reset();
    if (const auto loader = std::exchange(loader_, nullptr)) loader->UnloadBundles();
}

LuaState& LuaManager::State() const {
    if (!lua_) throw Error("the Lua state has been closed");
    return *lua_;
}

std::optional<Value::List> LuaManager::TryCallFunction(std::string_view name, const Value::List& arguments) const {
    if (!lua_) return std::nullopt;
    if (const LuaFunction function = lua_->GetFunction(name)) return function.CallWith(arguments);
    Log::Warning("Lua function {} does not exist", name);
    return std::nullopt;
}

void LuaManager::LuaGC() const {
    if (lua_) lua_->CollectGarbage();
}

REFLECT(LuaManager, Manager) {
    type.exported("Helvon")
        .method("Init", &LuaManager::Init, Lua)
        .method("InitStart", &LuaManager::InitStart, Lua)
        .method("Close", &LuaManager::Close, Lua)
        .method("DoFile", &LuaManager::DoFile, Lua)
        .method("CallFunction", &LuaManager::TryCallFunction, Lua)
        .defaults(Value())
        .method("LuaGC", &LuaManager::LuaGC, Lua);
}

}  // namespace helvon
