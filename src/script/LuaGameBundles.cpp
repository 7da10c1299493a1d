/*
 * Names the script bundles and works out each one's folder from its name alone, without opening
 * it.
 */
#include "script/LuaGameBundles.h"

#include "engine/core/Strings.h"

namespace helvon {

const std::vector<std::string>& LuaGameBundles() {
    // Built on the first call and then shared, so the returned reference stays good and costs no
    // copy.
    static const std::vector<std::string> bundles = {
        "Lua",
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
        "Lua_3rd_sproto",
    };
    return bundles;
}

std::string FolderOfLuaBundle(const std::string& bundle) {
    constexpr size_t kPrefix = 4;  // "Lua_"
    // Four characters are cut unchecked: "Lua_SDK_QVSDK" leaves "SDK_QVSDK", which becomes
    // "SDK/QVSDK". "Lua" has only three, so it gives the empty text. Every later underscore
    // becomes a slash.
    return bundle.size() <= kPrefix ? "" : ReplaceAll(bundle.substr(kPrefix), "_", "/");
}

}  // namespace helvon
