/*
 * Collects the values that a count reports while world time is stepped, and checks their order,
 * their end and when the count stops. The count runs on a host component, and the callback records
 * what a player would see.
 */
#include "games/common/ScoreCountUp.h"

#include <vector>

#include "support/WorldTest.h"

namespace helvon {
namespace {

struct Ticker : Component {};

class ScoreCountUpTest : public WorldTest {
protected:
    // Lets the count run for that long, and gives what it showed meanwhile.
    std::vector<int> Run(double seconds) {
        shown.clear();
        StepSeconds(seconds);
        return shown;
    }

    Ref<Ticker> host = Make<Ticker>();
    ScoreCountUp count;
    std::vector<int> shown;
    std::function<void(int)> show = [this](int value) { shown.push_back(value); };
};

TEST_F(ScoreCountUpTest, RisesToTheNewScoreInAboutTheSameTimeForAnyJump) {
    for (const int to : {13, 40, 100000}) {
        count.Start(*host, 10, to, show);
        // Twice the nominal duration plus a frame leaves room for rounding to whole frames, yet a
        // jump to 100000 must fit in it like one to 13.
        const std::vector<int> values = Run(2 * ScoreCountUp::kDuration + kFrameSeconds);
        ASSERT_FALSE(values.empty()) << to;
        EXPECT_TRUE(std::ranges::is_sorted(values)) << to;
        EXPECT_EQ(values.back(), to);
        EXPECT_FALSE(count.IsRunning());
    }
    count.Start(*host, 10, 11, show);
    EXPECT_EQ(Run(0.2), (std::vector<int>{10, 11}));  // Each value in turn when there is time for it.
}

TEST_F(ScoreCountUpTest, ANewCountReplacesTheRunningOne) {
    count.Start(*host, 0, 1000, show);
    Step();
    count.Start(*host, 1000, 1010, show);
    // Run clears the list first, so a value under 1000 could come from the replaced count alone.
    EXPECT_THAT(Run(1), testing::Each(testing::AllOf(testing::Ge(1000), testing::Le(1010))));
    EXPECT_EQ(shown.back(), 1010);

    shown.clear();
    count.Start(*host, 50, 50, show);
    // No time is stepped here: with equal ends, Start calls show before it returns.
    EXPECT_EQ(shown, std::vector<int>{50});  // Nothing to count: at once.
}

TEST_F(ScoreCountUpTest, StopsWithItsHost) {
    count.Start(*host, 0, 100, show);
    // Switching the host object off ends the count for good, without a last call that shows the
    // target.
    host->GetObject().SetActive(false);
    EXPECT_TRUE(Run(1).empty());
    EXPECT_FALSE(count.IsRunning());
}

}  // namespace
}  // namespace helvon
