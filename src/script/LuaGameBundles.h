#pragma once

// The bundles that the Lua game's scripts travel in, below "lua/" in the data folder. Each holds the scripts of one
// folder and is named after it: "Lua_SDK_QVSDK" those of "SDK/QVSDK", "Lua" those at the top. The client opens these
// and no others, so a script in any other folder never loads in bundle mode.

#include <string>
#include <vector>

namespace helvon {

const std::vector<std::string>& LuaGameBundles();
// "SDK/QVSDK" for "Lua_SDK_QVSDK", and the empty text for "Lua".
std::string FolderOfLuaBundle(const std::string& bundle);

}  // namespace helvon
