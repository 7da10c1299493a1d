#include "fuzz/FuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/scene/World.h"
#include "platform/Settings.h"
#include "script/LuaState.h"
#include "support/AppTest.h"
#include "support/Paths.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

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

namespace {

// LuaJIT keeps its heap in memory of its own, which the leak checker does not read, so what only a living state holds
// looks lost to it: a check between two inputs, or at the end of a run on one file, would name the state's set-up.
template <typename Make>
auto OutOfLeakSight(const Make& make) {
#if __has_feature(address_sanitizer)
    const __lsan::ScopedDisabler unchecked;
#endif
    return make();
}

}  // namespace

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
    static const std::unique_ptr<LuaState> lua = OutOfLeakSight([] { return std::make_unique<LuaState>(); });
    static const LuaFunction check =
        OutOfLeakSight([&] { return Unbox<LuaFunction>(lua->DoString(setUp, "set-up").at(0)); });
    try {
        check.Call(std::string(input), std::string(context));
    } catch (const Error& error) {
        FuzzFault(error.what());
    }
    lua->CollectGarbage();
}

}  // namespace helvon
