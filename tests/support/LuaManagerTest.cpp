/*
 * Starts the Lua manager on an empty home folder and lets a test wait until a Lua expression comes
 * true.
 */
#include "support/LuaManagerTest.h"

#include "platform/Settings.h"
#include "support/Process.h"

namespace helvon {
namespace {

// Counts real time, as the wait may be for work that the stepped clock does not drive.
constexpr double kRealSeconds = 30;

}  // namespace

LuaManagerTest::LuaManagerTest() {
    Settings::Install({.home = home.Path()});
    SceneObject::Create("GameManager");
    AppFacade::Instance().Init();
    manager = AppFacade::Instance().GetManager<LuaManager>(ManagerName::Lua);
}

testing::AssertionResult LuaManagerTest::Comes(std::string_view expression) {
    const auto holds = [&] {
        Step();
        // The brackets keep an expression with `or` whole, and `not not` turns any value into a
        // boolean, nil included.
        return manager->State().DoString(fmt::format("return not not ({})", expression)).front().AsBool();
    };
    if (Eventually(holds, kRealSeconds)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it never came to " << expression;
}

}  // namespace helvon
