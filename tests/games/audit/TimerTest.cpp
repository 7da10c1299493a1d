/*
 * Runs the timer manager and the countdown built on it through simulated time, and checks the text
 * form of a duration. Callbacks add lines to one list, so their order can be compared after a
 * step.
 */
#include "games/audit/time/AuditTimerManager.h"
#include "games/audit/time/CDTimer.h"
#include "games/audit/time/TimeTool.h"

#include "engine/scene/Time.h"
#include "support/WorldTest.h"

namespace helvon::DrovicGame {
namespace {

using testing::ElementsAre;

class TimerTest : public WorldTest {
protected:
    // The manager below is initialised before this body runs, so it is already there for the first
    // step.
    TimerTest() { Step(); }

    Ref<AuditTimerManager> timers = Make<AuditTimerManager>("AuditTimerManager");
    std::vector<std::string> calls;
};

TEST_F(TimerTest, APendingKeyKeepsItsTimerAndACallbackMayAddItsOwnAgain) {
    int fired = 0;
    std::function<void(int)> again = [&](int index) {
        calls.push_back("again " + std::to_string(index));
        if (++fired < 2) timers->AddTimerEvent("k", 1, again, 7);
    };
    timers->AddTimerEvent("k", 1, again, 5);
    // The key is still pending, so this timer is refused and the list stays empty at 0.9 seconds.
    timers->AddTimerEvent("k", 0.1F, [&](int) { calls.push_back("second"); });
    EXPECT_EQ(log.Take(LogType::Error, "重复订阅定时器，key:k"), 1);
    StepSeconds(0.9);
    EXPECT_TRUE(calls.empty());
    StepSeconds(0.2);
    EXPECT_THAT(calls, ElementsAre("again 5"));
    StepSeconds(1.1);
    EXPECT_THAT(calls, ElementsAre("again 5", "again 7"));
    EXPECT_FALSE(timers->HasTimer("k"));
}

TEST_F(TimerTest, GameClockTimersFollowTheTimeScale) {
    Time::SetTimeScale(0.5F);
    timers->AddTimerEvent("game", 1, [&](int) { calls.push_back("game"); }, 0, true);
    timers->AddTimerEvent("real", 1, [&](int) { calls.push_back("real"); }, 0, false);
    // At half speed the game clock has gone 0.55 seconds here and reaches 1.1 only with the next
    // step.
    StepSeconds(1.1);
    EXPECT_THAT(calls, ElementsAre("real"));
    StepSeconds(1.1);
    EXPECT_THAT(calls, ElementsAre("real", "game"));
}

TEST_F(TimerTest, ACountdownReportsEachSecondLeftThenEnds) {
    // The pointer is gone after this statement, so the countdown has to live on without its
    // caller.
    std::make_shared<CDTimer>()->StartCDTimer(
        "AuditTas1stPopPanel0", 3, nullptr, 7,
        [&](int left, const Ref<SceneObject>&, int index) { calls.push_back(fmt::format("{} of {}", left, index)); },
        [&](int index) { calls.push_back(fmt::format("end of {}", index)); });
    StepSeconds(3.5);
    EXPECT_THAT(calls, ElementsAre("2 of 7", "1 of 7", "0 of 7", "end of 7"));
    EXPECT_FALSE(timers->HasTimer("AuditTas1stPopPanel0"));
}

TEST(TimeTool, ShowsMinutesAndSeconds) {
    // Minutes do not roll over into hours: 3725 is 62 × 60 + 5.
    for (auto [seconds, text] : {std::pair{5, "00:05"}, {65, "01:05"}, {3725, "62:05"}, {0, "00:00"}}) {
        EXPECT_EQ(TimeTool::TimeTransformUpdate(seconds), text);
    }
}

}  // namespace
}  // namespace helvon::DrovicGame
