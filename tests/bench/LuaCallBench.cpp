/*
 * Compares the cost of a Lua call into a reflected C++ method with the same call bound by hand
 * through the plain Lua API. Both sides run the same loop text, with the loop inside Lua, so that
 * a single entry from C++ covers all its calls. The bench prepares one state for each side, times
 * them in turn and reports the median in nanoseconds per call.
 */
#include "bench/Bench.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "script/LuaState.h"
#include "script/binding/LuaApi.h"

namespace helvon {
namespace {

constexpr int kCalls = 500'000;
constexpr int kRuns = 21;
constexpr std::string_view kLoop = "return function(mover, calls) for i = 1, calls do mover:Move(i, 0.5) end end";

struct BenchMover : Component {
    float sum = 0;

    void Move(float x, float y) { sum += x + y; }
};

REFLECT(BenchMover, Component) {
    type.method("Move", &BenchMover::Move, Lua);
}

int BareMove(lua_State* L) {
    // Checking the type by its metatable name keeps the hand-bound side from skipping the test of
    // its object.
    auto* sum = static_cast<float*>(luaL_checkudata(L, 1, "BareMover"));
    *sum += static_cast<float>(luaL_checknumber(L, 2)) + static_cast<float>(luaL_checknumber(L, 3));
    return 0;
}

// Leaves the loop and a hand-bound object on the stack.
void PrepareBare(lua_State* L) {
    luaL_openlibs(L);
    lua::LoadChunk(L, kLoop, "loop");
    // Running the chunk leaves the inner function at stack index 1. The userdata made next takes
    // index 2, and RunBare counts on these two places.
    lua_call(L, 0, 1);
    *static_cast<float*>(lua_newuserdata(L, sizeof(float))) = 0;
    luaL_newmetatable(L, "BareMover");
    lua_newtable(L);
    lua_pushcfunction(L, &BareMove);
    lua_setfield(L, -2, "Move");
    // This pops the method table into the metatable, through which `mover:Move` is found.
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
}

void RunBare(lua_State* L) {
    // The call pops the function and its arguments, so copies are pushed and the originals stay
    // for the next run.
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 2);
    lua_pushinteger(L, kCalls);
    lua_call(L, 2, 0);
}

}  // namespace

BENCH(LuaCalls) {
    const World world(Clock::Mode::Stepped);
    LuaState state;
    const auto loop = Unbox<LuaFunction>(state.DoString(kLoop).front());
    const Ref<BenchMover> mover = SceneObject::Create("Mover")->AddComponent<BenchMover>();
    const std::unique_ptr<lua_State, void (*)(lua_State*)> bareState(luaL_newstate(), &lua_close);
    PrepareBare(bareState.get());

    // In turns, so that a busy machine slows both alike.
    std::vector<double> bound;
    std::vector<double> bare;
    for (int run = 0; run < kRuns; ++run) {
        bound.push_back(SecondsOf([&] { loop.Call(mover, kCalls); }));
        bare.push_back(SecondsOf([&] { RunBare(bareState.get()); }));
    }
    // A median of 0.05 seconds for 500,000 calls gives 100 ns.
    Report("lua_call_ns", Median(bound) * 1e9 / kCalls, "ns");
    Report("bare_lua_call_ns", Median(bare) * 1e9 / kCalls, "ns");
}

}  // namespace helvon
