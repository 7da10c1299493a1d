#pragma once

// The standard libraries' clocks and chance, as the engine keeps them: `os.time`, `os.date` and `os.clock` read the
// world's wall clock in its zone and its real clock, and `math.random` and `math.randomseed` use its generator. So a
// test that sets the world's clocks and seed sets the Lua game's too. Outside a world they are Lua's own.

struct lua_State;

namespace helvon::lua {

void OpenClocks(lua_State* L);
// From here on, `math.random` and `math.randomseed` of that state are Lua's own.
void KeepChanceOfItsOwn(lua_State* L);

}  // namespace helvon::lua
