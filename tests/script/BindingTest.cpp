/*
 * Checks the bridge between C++ and Lua: how reflected classes look to scripts, how values and
 * errors cross over, and how long each side keeps the other's functions and tables. BoundProbe is
 * a component whose reflection has a member for each case, and the fixture gives Lua an instance
 * as `probe`. Most tests run a Lua chunk whose own checks, `same`, `fails` and `assert`, decide
 * whether Passes succeeds, and then look at the probe from C++. The later ones cover file loading,
 * coroutines driven by frames, and the standard libraries running on the world's clock and random
 * numbers.
 */
#include "engine/core/Files.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/WiredEvent.h"
#include "script/LuaDriver.h"
#include "script/LuaFileLoader.h"
#include "script/LuaWaits.h"
#include "script/StepFunction.h"
#include "support/LuaTest.h"
#include "support/Paths.h"

namespace helvon {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Carries one member for each kind of value that crosses the bridge; the tests read it from C++ to
// see what Lua has written.
struct BoundProbe : Component {
    enum class Mood { Calm, Wild };

    static inline int total = 0;
    Mood mood = Mood::Calm;
    // Together with serial it covers whole numbers beyond 2^53, which a Lua number cannot hold
    // exactly.
    int64_t id = 0;
    uint64_t serial = 0;
    std::vector<Vector2> points;
    OrderedMap<std::string, int> scores;
    LuaTable table;
    LuaFunction function;
    std::function<int(int)> callback;
    WiredEvent<int> onPing;
    int hidden = 0;
    int steps = 0;

    // The body reads `steps` through the object after each wait, so the probe has to outlive the
    // task. From 0 it waits three frames and ends with steps at 3; a second walk would end at
    // once, as nothing sets steps back.
    Task Walk() {
        for (; steps < 3; ++steps) co_await NextFrame();
    }
};

// Its reflection exports nothing, so Lua has no global for it, but can still add it by name and
// use the members of its base.
struct UnboundProbe : BoundProbe {};

// Lua sees the values as numbers in this order: Calm is 0 and Wild is 1.
REFLECT(BoundProbe::Mood) {
    type.values({"Calm", "Wild"});
}

// Members marked Lua can be reached from scripts. `hidden` is marked Content instead, so reading
// it gives nil and writing it is an error. The defaults belong to the member just before them:
// Ping without a number passes on 5.
REFLECT(BoundProbe, Component) {
    // Divide sets its reference argument before it returns, and Lua gets that as a second result:
    // 17 and 5 give 3 and 2. Pick is one name with many signatures. Two whole numbers would fit
    // the float version as well, so (1, 2) also checks that the integer version wins.
    type.exported("Helvon")
        .field("total", &BoundProbe::total, Lua)
        .constant("LIMIT", 7, Lua)
        .field("mood", &BoundProbe::mood, Lua)
        .field("id", &BoundProbe::id, Lua)
        .field("serial", &BoundProbe::serial, Lua)
        .field("points", &BoundProbe::points, Lua)
        .field("scores", &BoundProbe::scores, Lua)
        .field("table", &BoundProbe::table, Lua)
        .field("func", &BoundProbe::function, Lua)
        .field("callback", &BoundProbe::callback, Lua)
        .field("hidden", &BoundProbe::hidden, Content)
        .field("steps", &BoundProbe::steps, Lua)
        .event<&BoundProbe::onPing>("onPing")
        .extension(
            "Ping", [](BoundProbe& self, int number) { self.onPing.Invoke(number); }, Lua)
        .defaults(5)
        .extension(
            "Walk", [](BoundProbe& self) { return StepFunction::On(self, self.Walk()); }, Lua)
        .method(
            "Divide", [](int a, int& rest, int b) { return rest = a % b, a / b; }, Lua)
        .method(
            "Echo", [](Value value) { return value; }, Lua)
        .method(
            "Pick", [](int, int) { return std::string("integers"); }, Lua)
        .method(
            "Pick", [](float, float) { return std::string("numbers"); }, Lua)
        .method(
            "Pick", [](Ref<SceneNode>) { return std::string("node"); }, Lua)
        .method(
            "Pick", [](Ref<Component>) { return std::string("component"); }, Lua)
        .method(
            "Pick", [](std::string) { return std::string("text"); }, Lua)
        .method(
            "Pick", [](std::vector<int>) { return std::string("integer list"); }, Lua)
        .method("Pick", [](std::vector<std::string>) { return std::string("text list"); }, Lua);
}

// Even an empty body is needed: it registers the class under its name and ties it to its base, so
// that members and GetComponent work through BoundProbe.
REFLECT(UnboundProbe, BoundProbe) {}

// On another host, a member coroutine would outlive its object: only On makes a step function of one.
template <class Owner>
concept GivesItsWalkAway = requires(Owner& owner) { StepFunction::Of(owner.Walk()); };
// Stops the build as soon as Of accepts the task of a component's member coroutine.
static_assert(!GivesItsWalkAway<BoundProbe>);

class LuaBinding : public LuaTest {
protected:
    // Members are initialized before the constructor body runs, so the probe already exists when
    // it is boxed.
    LuaBinding() { lua.SetGlobal("probe", Box(probe)); }

    Ref<BoundProbe> probe = Make<BoundProbe>("Probe");
};

TEST_F(LuaBinding, ShowsClassesWithTheirMembers) {
    // total becomes 7 + 1 = 8, and Wild reads as 1. Asking for BoundProbe finds the derived
    // component. The table lookup works only if one object always comes to Lua as the same value,
    // whether from New or through Find and transform.
    EXPECT_TRUE(Passes(lua, R"lua(
        assert(Helvon.BoundProbe == BoundProbe and UnboundProbe == nil)
        BoundProbe.total = BoundProbe.LIMIT + 1
        probe.mood = BoundProbe.Mood.Wild
        same({ BoundProbe.total, probe.mood, probe.hidden, probe.name }, { 8, 1, nil, "Probe" })
        same({ BoundProbe.Divide(17, 5) }, { 3, 2 })

        local object = SceneObject.New("Made")
        local added = object:AddComponent("UnboundProbe")
        assert(added.steps == 0 and object:GetComponent(BoundProbe) == added)
        assert(({ [object] = true })[SceneObject.Find("Made").transform.gameObject])
        same(tostring(object), "Made (SceneObject)")
    )lua"));
    EXPECT_EQ(probe->mood, BoundProbe::Mood::Wild);
}

TEST_F(LuaBinding, ChoosesOverloadsByCountAndType) {
    // A nil at the end does not count as an argument, so ("a", nil) still finds the version for
    // one text. For lists, the type of the elements decides. When nothing fits, the error lists
    // the signatures, beginning with the first one registered.
    EXPECT_TRUE(Passes(lua, R"lua(
        local Pick = BoundProbe.Pick
        same({ Pick(1, 2), Pick(1, 2.5), Pick(probe), Pick(probe.gameObject), Pick("a", nil), Pick { 1 }, Pick { "a" } },
             { "integers", "numbers", "component", "node", "text", "integer list", "text list" })
        fails("BoundProbe.Pick: expected (integer, integer) or", Pick, true)
    )lua"));
}

TEST_F(LuaBinding, ConvertsValuesBothWays) {
    probe->serial = 7;
    // A missing coordinate becomes 0, so { y = 4 } is (0, 4). 9007199254740993 is 2^53 + 1 and
    // therefore comes back as a 64-bit integer, while the small serial 7 stays a plain number.
    // Whole numbers may also be given as text. Vector3.zero is a fresh copy on each read: changing
    // x of one gives 2 * (1, 0, 0) + (0, 0, 0) + (0, 1, 0), which negated is (-2, -1, -0).
    EXPECT_TRUE(Passes(lua, R"lua(
        probe.points = { { 1, 2 }, { y = 4 }, Vector2.New(5, 6) }
        assert(probe.points.n == 3 and probe.points[2] == Vector2.New(0, 4))
        probe.points = probe.points
        probe.scores = { b = 2, a = 1 }
        same(probe.scores, { a = 1, b = 2 })

        probe.id = 9007199254740993LL
        same(tostring(probe.id), "9007199254740993LL")
        probe.id = "-9223372036854775807"
        probe.id = probe.id - 1
        assert(probe.serial == 7 and type(probe.serial) == "number")
        probe.serial = 18446744073709551615ULL
        same(tostring(probe.serial), "18446744073709551615ULL")
        probe.serial = probe.serial - 1

        local loop = { name = "a\0b" }
        loop.self = loop
        local echo = BoundProbe.Echo(loop)
        assert(echo.name == "a\0b" and echo.self == loop)
        probe.table = loop
        assert(probe.table == loop)

        local zero = Vector3.zero
        zero.x = 1
        same(tostring(-(2 * zero + Vector3.zero + Vector3.up)), "Vector3(-2, -1, -0)")
    )lua"));
    // The text gave the minimum plus one, and Lua's subtraction went down the last step without
    // rounding.
    EXPECT_EQ(probe->id, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(probe->serial, std::numeric_limits<uint64_t>::max() - 1);
    EXPECT_EQ(probe->points.size(), 3);
    // "a\0b" has three bytes; a conversion that stopped at the zero would leave one.
    EXPECT_EQ(probe->table.Get<std::string>("name").size(), 3);
}

TEST_F(LuaBinding, NamesClassAndMemberInErrors) {
    // Brackets in a signature mark an argument that can be left out. Once an object is destroyed,
    // its Lua value remains and can be tested with IsDestroyed, but each use of it is an error. It
    // is kept in the global `gone`, because the next chunk cannot see this one's locals.
    EXPECT_TRUE(Passes(lua, R"lua(
        fails("BoundProbe.Ping: expected a number, found a string", probe.Ping, probe, "x")
        fails("BoundProbe.Ping: expected a BoundProbe", probe.Ping, io.stdout)
        fails("BoundProbe.Ping: expected (BoundProbe, [integer])", probe.Ping, probe, 1, 2)
        fails("BoundProbe.LIMIT: it cannot be set", function() BoundProbe.LIMIT = 1 end)
        fails("BoundProbe.hidden: there is no such field", function() probe.hidden = 1 end)
        fails("BoundProbe.points: expected a list", function() probe.points = { a = 1 } end)
        fails("BoundProbe.func: expected a function", function() probe.func = {} end)
        fails("BoundProbe.table: expected a table", function() probe.table = print end)

        local object = probe.gameObject
        assert(not IsDestroyed(object))
        SceneObject.DestroyImmediate(object)
        assert(IsDestroyed(object) and IsDestroyed(probe))
        fails("SceneObject.name: the object has been destroyed", function() return object.name end)
        fails("BoundProbe.Ping: the object has been destroyed", function() probe:Ping() end)
        fails("BoundProbe.Pick: expected a Component, found a destroyed object", BoundProbe.Pick, probe)
        gone = object
    )lua"));
    // The leading line break puts the access on the second line, so the message must carry the
    // line of the script.
    EXPECT_THAT(ErrorOf([&] { lua.DoString("\nreturn gone.name", "Game.lua"); }),
                HasSubstr("Game.lua:2: SceneObject.name: the object has been destroyed"));
    EXPECT_THAT(ErrorOf([&] { lua.DoString("local function inner() error('boom') end\ninner()", "Game.lua"); }),
                AllOf(HasSubstr("Game.lua:1: boom"), HasSubstr("stack traceback"), HasSubstr("Game.lua:2")));
}

TEST_F(LuaBinding, HoldsFunctionsOnlyWhileNativeCodeDoes) {
    // The listener is removed by passing the same Lua function again, so the binding has to
    // recognize it. It hears only the 5 that Ping fills in by default, not the 6 sent after its
    // removal. The first Ping comes from a coroutine, so the call back into Lua has to work from
    // there too.
    EXPECT_TRUE(Passes(lua, R"lua(
        local heard = {}
        local function listen(number) heard[#heard + 1] = number end
        probe.onPing:AddListener(listen)
        coroutine.wrap(function() probe:Ping() end)()
        probe.onPing:RemoveListener(listen)
        probe:Ping(6)
        same(heard, { 5 })
        probe.callback = function(number) return number * 2 end
        assert(probe.callback(4) == 8)
    )lua"));
    EXPECT_EQ(probe->callback(21), 42);
    lua.CollectGarbage();
    // The one handle left is the function in `callback`; the removed listener no longer holds any.
    // Clearing the field on the C++ side has to give up this last one as well.
    EXPECT_EQ(lua.HandleCount(), 1);
    probe->callback = nullptr;
    EXPECT_EQ(lua.HandleCount(), 0);
}

TEST_F(LuaBinding, SurvivesClosingAStateFromItsOwnCallback) {
    auto other = std::make_unique<LuaState>();
    other->SetGlobal("probe", Box(probe));
    // Destroys the state while one of its own functions is still running, then takes 2 from the
    // fixture's state.
    other->SetFunction("close", [&](std::span<const Value>) {
        other.reset();
        return lua.DoString("return 2").front();
    });
    // The last part of the sum runs after close(), so the old state has to go on working until the
    // call returns: 1 + 2 + 1, the length of 'x', makes 4.
    other->DoString("probe.table = {} probe.func = function(n) return n + close() + #SceneObject.New('x').name end");

    EXPECT_EQ(probe->function.Call(1).AsInteger(), 4);
    // With their state gone, the function and the table held by the probe become empty, and
    // calling the empty function gives nil instead of failing.
    EXPECT_FALSE(probe->function);
    EXPECT_FALSE(probe->table);
    EXPECT_TRUE(probe->function.Call(1).IsNil());
    EXPECT_TRUE(Passes(lua, "assert(probe.func == nil and probe.table == nil)"));
}

TEST_F(LuaBinding, EndsRunawayRecursionThroughNativeCode) {
    // Each round passes through native code and takes up C++ stack, which Lua's own depth limit
    // does not measure. The nesting must end in a Lua error before that stack runs out.
    lua.SetFunction("again", [&](std::span<const Value>) { return lua.GetFunction("again").Call(); });
    EXPECT_TRUE(Passes(lua, "fails('nested too deeply', again)"));
}

TEST_F(LuaBinding, LoadsFilesFromTheSearchPathsOnly) {
    const TemporaryFolder folder;
    // The file starts with a UTF-8 byte order mark, which Lua would not accept as code, so the
    // loader has to skip it. The print also checks that nil in the middle is kept and that tabs
    // stand between the values.
    WriteFile(folder / "lua/Logic/Game.lua", "\xEF\xBB\xBFprint(require 'Logic.Rules', nil, 1)");
    WriteFile(folder / "lua/Logic/Rules.lua", "return 'rules'");
    WriteFile(folder / "Outside.lua", "");
    lua.Loader().AddSearchPath(folder / "lua");

    lua.DoFile("Logic/Game");
    EXPECT_THAT(log.Messages(LogType::Log), ElementsAre("rules\tnil\t1"));
    // Outside.lua does exist, one level above the search path, so the error shows that a path
    // cannot climb out of it.
    EXPECT_THAT(ErrorOf([&] { lua.DoFile("../Outside"); }), HasSubstr("cannot open ../Outside.lua"));
    EXPECT_TRUE(Passes(lua, "fails('lua/No/Such.lua', require, 'No.Such')"));
}

TEST_F(LuaBinding, DrivesFramesAndWaits) {
    OpenWaitHelpers(lua, probe);
    Make<LuaDriver>()->Drive(lua);
    // The coroutines start here but mostly finish in later frames. One waits for `timed` and then
    // for the probe's walk, so both a coroutine and a step function can be waited on. The stopped
    // one must never set frames.stopped, or the comparison of `frames` would fail. Outside a
    // coroutine there is nothing to suspend, so waiting is an error.
    EXPECT_TRUE(Passes(lua, R"lua(
        order, frames = {}, {}
        local function note(what) order[#order + 1] = what end
        function FixedUpdate() note "fixed" end
        function Update() note "update" end
        function LateUpdate() note "late" end
        StartCoroutine(function()
            WaitForFixedUpdate() note "after fixed"
            WaitForEndOfFrame() note "end"
        end)
        local first = Time.frameCount
        local timed = StartCoroutine(function(seconds) WaitForSeconds(seconds) frames.timed = Time.frameCount - first end, 0.5)
        WrapLuaCoroutine(function() Yield(timed) Yield(probe:Walk()) frames.steps = probe.steps end)()
        StopCoroutine(StartCoroutine(function() Yield() frames.stopped = true end))
        StartCoroutine(function() Yield() error "in a coroutine" end)
        StartCoroutine(function() WaitForSeconds() end)
        fails("only a coroutine can wait", WaitForSeconds, 1)
    )lua"));
    Step();
    // A single frame runs both waits: the first resumes after FixedUpdate and before Update, the
    // second after LateUpdate.
    EXPECT_TRUE(Passes(lua, "same(order, { 'fixed', 'after fixed', 'update', 'late', 'end' })"));
    StepSeconds(1);
    // Half a second comes to 15 frames, a thirtieth of a second each; the walk then takes its
    // three frames within the same second.
    EXPECT_TRUE(Passes(lua, "same(frames, { timed = 15, steps = 3 })"));
    EXPECT_EQ(log.Take(LogType::Exception, "WaitForSeconds: expected a number of seconds, found nil"), 1);
    // Take has already removed the other error, so the one counted here comes from "in a
    // coroutine" and names the probe as its host.
    EXPECT_EQ(log.Take(LogType::Exception, probe->Path() + "\nstack traceback"), 1);
}

TEST_F(LuaBinding, TheStandardLibrariesTellTheWorldsTimeAndChance) {
    // Seeds the engine's generator and then draws through Lua, so equal results show that
    // math.random uses the engine's numbers. The three draws cover a fraction, a range from 1 and
    // a range with a negative start.
    const auto draws = [&](uint64_t seed) {
        Random::Seed(seed);
        return lua.DoString("return table.concat({ math.random(), math.random(10), math.random(-3, 3) }, ' ')")
            .front()
            .AsString();
    };
    EXPECT_EQ(draws(1), draws(1));
    EXPECT_NE(draws(1), draws(2));
    EXPECT_TRUE(Passes(lua, R"lua(
        math.randomseed(5)
        local first = math.random(1000000)
        math.randomseed(5)
        assert(math.random(1000000) == first)
        fails("interval is empty", math.random, 0)
    )lua"));

    Clock& clock = world.GetClock();
    clock.SetUnixMilliseconds(DateTime{2030, 5, 6, 7, 8, 9}.ToMilliseconds());
    clock.SetZoneOffset(8 * 3600);
    StepSeconds(2);
    // Read after the last step, so the clock stands still while the chunk compares its own times
    // with these.
    lua.SetGlobal("now", clock.UnixMilliseconds() / 1000);
    lua.SetGlobal("realTime", clock.RealTime());
    // The clock was set to 07:08:09 UTC and moved on two seconds; eight hours of zone offset make
    // 15:08:11. Lua counts Sunday as day 1, so Monday is 2, and 31 + 28 + 31 + 30 + 6 is day 126.
    // Tables are read as local time: the next midnight is 8 hours, 51 minutes and 49 seconds away.
    EXPECT_TRUE(Passes(lua, R"lua(
        assert(os.time() == now and os.clock() == realTime)
        same(os.date("%Y-%m-%d %H:%M:%S", now), "2030-05-06 15:08:11")
        same(os.date("!%H:%M", now), "07:08")
        same(os.date("*t", now), { year = 2030, month = 5, day = 6, hour = 15, min = 8, sec = 11, wday = 2, yday = 126, isdst = false })
        assert(os.time({ year = 2030, month = 5, day = 6, hour = 15, min = 8, sec = 11 }) == now)
        assert(os.time({ year = 2030, month = 5, day = 7, hour = 0 }) == now + 8 * 3600 + 51 * 60 + 49)
        fails("field 'day' missing", os.time, { year = 2030, month = 5 })
    )lua"));
}

}  // namespace
}  // namespace helvon
