#pragma once

#include "shell/lua/LuaManager.h"
#include "support/HomeTest.h"
#include "support/LuaTest.h"

namespace helvon {

// A world with the shell's managers, whose Lua state a test can script.
class ShellTest : public HomeTest {
protected:
    ShellTest() {
        SceneObject::Create("GameManager");
        AppFacade::Instance().Init();
    }

    static testing::AssertionResult LuaPasses(std::string_view script) {
        return Passes(AppFacade::Instance().GetManager<LuaManager>(ManagerName::Lua)->State(), script);
    }
};

}  // namespace helvon
