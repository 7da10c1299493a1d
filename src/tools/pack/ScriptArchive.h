#pragma once

#include "tools/pack/Plan.h"

namespace helvon {

// The bytes of lua.zip. It holds each script twice, so that the client may read either form: as a file below "lua/",
// and in the bundle of its folder ("Logic/Game.lua" is "Game.lua.bytes" in "lua/lua_logic.orrin3d").
std::string WriteScriptArchive(const std::vector<PlainFile>& scripts);

}  // namespace helvon
