/*
 * Runs Lua scripts against the timer manager, moves the clock on by hand, and compares what the
 * callbacks wrote into `calls` with the expected order. Expected errors are taken from the log and
 * counted.
 */
#include "support/LuaManagerTest.h"

namespace helvon {
namespace {

class LuaTimers : public LuaManagerTest {
protected:
    LuaTimers() {
        // Both names are globals, since a local would end with this script and the later ones need
        // them.
        EXPECT_TRUE(Runs(R"lua(
            timers, calls = LuaHelper.GetTimerManager(), {}
            function note(what) return function() calls[#calls + 1] = what end end
        )lua"));
    }
};

// The first callback changes the list before the others have had their turn: "removed" is dropped,
// "put off" now waits 100 seconds, and "a again" comes after "b" despite its delay of 0. Its error
// must not stop the rest.
TEST_F(LuaTimers, FireOnceInOrderWhateverTheCallbacksDo) {
    EXPECT_TRUE(Runs(R"lua(
        local parameters = {}
        timers:AddTimerEvent("a", 0.5, function(given)
            calls[#calls + 1] = given == parameters
            timers:AddTimerEvent("a", 0, note "a again", nil, true)
            timers:RemoveTimerEvent("removed")
            timers:RemoveTimerEvent("put off")
            timers:AddTimerEvent("put off", 100, note "too early", nil, true)
            error "broken"
        end, parameters, true)
        for _, key in ipairs { "removed", "put off", "b", "b" } do timers:AddTimerEvent(key, 0.5, note(key), nil, false) end
    )lua"));
    StepSeconds(0.4);
    EXPECT_TRUE(Runs("same(calls, {})"));
    StepSeconds(0.3);
    EXPECT_TRUE(Runs("same(calls, { true, 'b', 'a again' })"));
    EXPECT_EQ(log.Take(LogType::Error, "定时器报错:a|err:test:9: broken"), 1);
    EXPECT_EQ(log.Take(LogType::Error, "TimerManager.AddTimerEvent,重复订阅定时器，key:b"), 1);
}

// The last argument, when true, ties a timer to game time: 2 seconds at scale 0.1 make 0.2, short
// of the delay of 1.
TEST_F(LuaTimers, FollowTheClockThatTheyWereGiven) {
    EXPECT_TRUE(Runs(R"lua(
        Time.timeScale = 0.1
        timers:AddTimerEvent("real", 1, note "real", nil, false)
        for i = 2, 51 do timers:AddTimerEvent("game" .. i, 1, note "game", nil, true) end
    )lua"));
    StepSeconds(2);
    EXPECT_TRUE(Runs("same(calls, { 'real' })"));
    EXPECT_EQ(log.Take(LogType::Error, "TimerManager,定时器超过50个！"), 2);
}

// The end function follows the first time below zero: 0.05 less 0.02 a frame gives 0.03, 0.01 and
// -0.01. A callback that fails still gets its end.
TEST_F(LuaTimers, CountDownAfterAStopAndPastAnError) {
    Step();
    EXPECT_TRUE(Runs(R"lua(
        timers:StopTimer()
        timers:AddTimerEvent("stopped", 0, note "stopped", nil, true)
        timers:AddLerpTimerEvent("broken", 0.01, function() error "broken" end, note "broken ended", true)
        timers:AddLerpTimerEvent("k", 0.05, function(left, key) note(("%s %.2f"):format(key, left))() end, note "ended", true)
    )lua"));
    StepSeconds(1);
    EXPECT_TRUE(Runs("same(calls, { 'k 0.03', 'broken ended', 'k 0.01', 'k -0.01', 'ended' })"));
    EXPECT_EQ(log.Take(LogType::Exception, "broken"), 1);
}

// "PanelA" and "aPanel" contain "Panel" and go before their first turn, while "panel" differs in
// case and stays. "late", added in frame 1, first runs in frame 2 and closes the manager, so frame
// 3 adds nothing.
TEST_F(LuaTimers, RunFunctionsEveryFrameUntilTheyAreRemoved) {
    EXPECT_TRUE(Runs(R"lua(
        timers:AddUpdateFunc("first", function()
            timers:RemoveUpdateFuncGroup("Panel")
            timers:AddUpdateFunc("late", function() note "late"() timers:Close() end)
        end)
        for _, key in ipairs { "PanelA", "aPanel", "panel" } do timers:AddUpdateFunc(key, note(key)) end
    )lua"));
    Step(3);
    EXPECT_TRUE(Runs("same(calls, { 'panel', 'panel', 'late' })"));
    EXPECT_EQ(manager->State().HandleCount(), 0);
}

}  // namespace
}  // namespace helvon
