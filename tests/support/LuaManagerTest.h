#pragma once

#include "shell/lua/LuaManager.h"
#include "support/LuaTest.h"
#include "support/Paths.h"

namespace helvon {

// A world whose facade has made the managers, with an empty home folder and the Lua game not started.
class LuaManagerTest : public WorldTest {
protected:
    LuaManagerTest();

    // In the manager's state; see Passes.
    testing::AssertionResult Runs(std::string_view script) { return Passes(manager->State(), script); }
    // Steps until the Lua expression holds, for as long in real time as other threads may need.
    testing::AssertionResult Comes(std::string_view expression);

    TemporaryFolder home;
    Ref<LuaManager> manager;
};

}  // namespace helvon
