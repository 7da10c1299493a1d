/*
 * Runs coroutine tasks on a component and judges them by the frame numbers they leave behind. The
 * tasks append to frames as they go and the tests step the world, so the list shows where a task
 * was suspended, resumed or stopped. Errors that reach no awaiting task are looked for in the log.
 */
#include "engine/core/Error.h"
#include "engine/scene/Time.h"
#include "support/WorldTest.h"

namespace helvon {
namespace {

using testing::ElementsAre;

class TaskTest : public WorldTest {
protected:
    void Mark() { frames.push_back(Time::FrameCount()); }

    // Marks once before the first wait and once after each, so times = 2 leaves three entries.
    Task MarkAround(Wait wait, int times = 1) {
        Mark();
        for (int i = 0; i < times; ++i) {
            co_await wait;
            Mark();
        }
    }

    TaskOf<int> Answer(bool fail) {
        co_await NextFrame();
        if (fail) throw Error("no answer");
        co_return 42;
    }

    Task AskTwice() {
        frames.push_back(co_await Answer(false));
        frames.push_back(co_await Answer(true));
        Mark();
    }

    Task DoThenWait(std::function<void()> action, std::shared_ptr<int> /*heldByTheTask*/) {
        action();
        Mark();
        co_await MarkAround(NextFrame());
    }

    Ref<Component> host = Make<Component>("Host");
    std::vector<int> frames;
};

TEST_F(TaskTest, EachWaitEndsInItsFrame) {
    const std::pair<Wait, std::vector<int>> cases[] = {
        {NextFrame(), {0, 1, 2}},      {Seconds(0), {0, 1, 2}},   {Seconds(0.1F), {0, 6, 12}},
        {RealSeconds(0.1), {0, 3, 6}}, {EndOfFrame(), {0, 1, 2}}, {Until([] { return true; }), {0, 0, 0}}};
    // At half speed Seconds(0.1F) takes 6 frames, twice the 3 of RealSeconds(0.1).
    Time::SetTimeScale(0.5F);
    for (const auto& [wait, expected] : cases) {
        const int start = Time::FrameCount();
        host->StartTask(MarkAround(wait, 2));
        Step(20);
        for (int& frame : frames) frame -= start;
        EXPECT_EQ(std::exchange(frames, {}), expected);
    }
}

TEST_F(TaskTest, ResultsAndErrorsPassToTheAwaitingTask) {
    const TaskHandle task = host->StartTask(AskTwice());
    // The second answer throws inside AskTwice before its push_back and Mark, which leaves only
    // the 42.
    Step(3);
    EXPECT_THAT(frames, ElementsAre(42));
    EXPECT_FALSE(task.IsRunning());
    EXPECT_EQ(log.Take(LogType::Exception, "Host"), 1);
}

TEST_F(TaskTest, DeactivationStopsATaskButDisablingDoesNot) {
    host->StartTask(MarkAround(NextFrame(), 9));
    host->SetEnabled(false);
    Step();
    host->GetObject().SetActive(false);
    host->StartTask(MarkAround(NextFrame()));
    // Reactivating does not revive the first task, so no 2 is recorded.
    host->GetObject().SetActive(true);
    Step();
    EXPECT_THAT(frames, ElementsAre(0, 1));
    EXPECT_EQ(log.Take(LogType::Error, "cannot start on Host"), 1);
}

TEST_F(TaskTest, ATaskThatEndsItsHostRunsToItsNextWaitAndIsFreed) {
    const auto held = std::make_shared<int>();
    host->StartTask(DoThenWait([this] { DestroyImmediate(host->GetObject()); }, held));
    // The end of the host has already freed the coroutine together with its copy of held.
    EXPECT_EQ(held.use_count(), 1);
    Step(2);
    EXPECT_THAT(frames, ElementsAre(0));
}

}  // namespace
}  // namespace helvon
