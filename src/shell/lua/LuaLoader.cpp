#include "shell/lua/LuaLoader.h"

#include "engine/assets/Bundle.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "script/LuaGameBundles.h"
#include "shell/config/AppConst.h"
#include "shell/util/Util.h"

namespace helvon {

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
    for (const std::string& name : LuaGameBundles()) AddBundle(fmt::format("Lua/{}{}", name, AppConst::ExtName));
}

}  // namespace helvon
