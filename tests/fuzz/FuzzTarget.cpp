#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>

#include "engine/scene/World.h"
#include "platform/Settings.h"
#include "script/LuaState.h"
#include "support/AppTest.h"
#include "support/Paths.h"

namespace helvon {
namespace {

std::vector<FuzzTarget>& Targets() {
    static std::vector<FuzzTarget> targets;
    return targets;
}

}  // namespace

const std::vector<FuzzTarget>& FuzzTarget::All() {
    return Targets();
}

int FuzzTarget::Add(FuzzTarget target) {
    Targets().push_back(std::move(target));
    return static_cast<int>(Targets().size());
}

void FuzzFault(std::string_view what) {
    std::fprintf(stderr, "fault: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

World& FuzzWorld() {
    static const TemporaryFolder home;
    // Never destroyed: the process ends while the world still lives, and its statics may go first.
    static World* const world = [] {
        auto* made = new World(Clock::Mode::Stepped);
        Settings::Install(TestSettings(home.Path()));
        return made;
    }();
    return *world;
}

void RunFuzzedLua(std::string_view setUp, std::string_view input, std::string_view context) {
    FuzzWorld();
    static LuaState lua;
    static const LuaFunction check = [&] { return Unbox<LuaFunction>(lua.DoString(setUp, "set-up").at(0)); }();
    try {
        check.Call(std::string(input), std::string(context));
    } catch (const Error& error) {
        FuzzFault(error.what());
    }
    lua.CollectGarbage();
}

}  // namespace helvon
