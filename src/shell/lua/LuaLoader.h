#pragma once

#include "script/LuaFileLoader.h"

namespace helvon {

// Finds the Lua game's sources in the data folder: in its Lua bundles if AppConst.LuaBundleMode is set.
class LuaLoader : public LuaFileLoader {
public:
    LuaLoader();

    // `bundleName` is a path below the data folder, in any case. A bundle that does not load is skipped.
    void AddBundle(std::string_view bundleName);
    // Adds every bundle that the Lua game may come in.
    void AddGameBundles();
};

}  // namespace helvon
