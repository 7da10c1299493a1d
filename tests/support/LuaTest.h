#pragma once

#include "script/LuaState.h"
#include "support/WorldTest.h"

namespace helvon {

// Runs a script whose own assertions are the test. It also has `same(a, b)`, which compares tables deeply,
// `fails(piece, fn, ...)`, which wants an error that holds the piece, and `unhex(text)`.
testing::AssertionResult Passes(LuaState& state, std::string_view script);

// A world with a Lua state.
class LuaTest : public WorldTest {
protected:
    LuaState lua;
};

}  // namespace helvon
