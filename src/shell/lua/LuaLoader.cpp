#include "shell/lua/LuaLoader.h"

#include "engine/assets/Bundle.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "shell/config/AppConst.h"
#include "shell/util/Util.h"

namespace helvon {
namespace {

constexpr const char* kGameBundles[] = {"Lua",
                                        "Lua_math",
                                        "Lua_system",
                                        "Lua_o3d",
                                        "Lua_system_reflection",
                                        "Lua_orrinengine",
                                        "Lua_Common",
                                        "Lua_FightLogic",
                                        "Lua_Logic",
                                        "Lua_Part",
                                        "Lua_Data",
                                        "Lua_SDK",
                                        "Lua_SDK_QVSDK",
                                        "Lua_SDK_TamselSDK",
                                        "Lua_SDK_BrunikSDK",
                                        "Lua_SDK_PendaroSDK",
                                        "Lua_SDK_DulvanSDK",
                                        "Lua_SDK_OLSDK",
                                        "Lua_SDK_PelkoSDK",
                                        "Lua_SDK_WQSDK",
                                        "Lua_SDK_PelkoFerrowSDK",
                                        "Lua_SDK_ZrbSDK",
                                        "Lua_SDK_SDKBase",
                                        "Lua_SDK_HarloSDK",
                                        "Lua_SDK_LumetSDK",
                                        "Lua_Sync",
                                        "Lua_View",
                                        "Lua_Misc",
                                        "Lua_Tools",
                                        "Lua_Active",
                                        "Lua_socket",
                                        "Lua_cjson",
                                        "Lua_protobuf",
                                        "Lua_3rd_cjson",
                                        "Lua_3rd_luabitop",
                                        "Lua_3rd_pbc",
                                        "Lua_3rd_pblua",
                                        "Lua_3rd_sproto"};

}  // namespace

LuaLoader::LuaLoader() {
    SetBundleMode(AppConst::Current().LuaBundleMode);
}

void LuaLoader::AddBundle(std::string_view bundleName) {
    const std::string name = ToLower(bundleName);
    const std::optional<std::string> path = PathInside(Util::GetRelativePath(true), name);
    if (!path || !FileExists(*path)) return;
    try {
        AddSearchBundle(ReplaceAll(ReplaceAll(name, "lua/", ""), AppConst::ExtName, ""), Bundle::Open(*path));
    } catch (const Error& error) {
        Log::Warning(error.what());
    }
}

void LuaLoader::AddGameBundles() {
    for (const char* name : kGameBundles) AddBundle(fmt::format("Lua/{}{}", name, AppConst::ExtName));
}

}  // namespace helvon
