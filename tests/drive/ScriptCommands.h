#pragma once

namespace helvon {

class LuaState;

// Gives a driving script its functions; docs/testing.md lists them.
void AddScriptCommands(LuaState& lua);

}  // namespace helvon
