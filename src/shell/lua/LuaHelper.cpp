/*
 * Gives Lua the managers, a lookup of classes by name, and two ways to pass a string to a Lua
 * function.
 */
#include "shell/lua/LuaHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/reflect/Reflect.h"

namespace helvon {

// Tries the whole name first, then splits it at the first dot. "Helvon.Util" looks up "Util" and
// accepts it only if its namespace is "Helvon", so a wrong prefix gives null rather than a class
// of the same short name.
const Type* LuaHelper::GetType(std::string_view className) {
    if (const Type* type = Registry::Find(className)) return type;
    const size_t dot = className.find('.');
    const Type* type = dot == std::string_view::npos ? nullptr : Registry::Find(className.substr(dot + 1));
    return type && type->luaNamespace == className.substr(0, dot) ? type : nullptr;
}

void LuaHelper::OnCallLuaFunc(const std::string& data, const LuaFunction& function) {
    // The length logged afterwards is in bytes, unlike the one below.
    function.Call(data);
    Log::Warning("OnCallLuaFunc length:>>{}", data.size());
}

void LuaHelper::OnJsonCallFunc(const std::string& data, const LuaFunction& function) {
    // Logged before the call, so the data is on record even if the function fails. The length
    // counts UTF-16 units: "é" is 1 here but 2 bytes in UTF-8.
    Log::Warning("OnJsonCallback data:>>{} lenght:>>{}", data, Utf16Length(data));
    function.Call(data);
}

// Lua sees an object as what it really is, so the managers need no more exact class here.
REFLECT(LuaHelper) {
    type.exported("Helvon")
        .method("GetType", &LuaHelper::GetType, Lua)
        .method("GetGameManager", &LuaHelper::GetGameManager<Component>, Lua)
        .method("GetPanelManager", &LuaHelper::GetPanelManager<Component>, Lua)
        .method("GetResManager", &LuaHelper::GetResManager<Component>, Lua)
        .method("GetConfigManager", &LuaHelper::GetConfigManager<Component>, Lua)
        .method("GetNetManager", &LuaHelper::GetNetManager<Component>, Lua)
        .method("GetSoundManager", &LuaHelper::GetSoundManager<Component>, Lua)
        .method("GetTimerManager", &LuaHelper::GetTimerManager<Component>, Lua)
        .method("GetThreadManager", &LuaHelper::GetThreadManager<Component>, Lua)
        .method("OnCallLuaFunc", &LuaHelper::OnCallLuaFunc, Lua)
        .method("OnJsonCallFunc", &LuaHelper::OnJsonCallFunc, Lua);
}

}  // namespace helvon
