#include <cstdlib>
#include <regex>

#include "support/DriveTest.h"

namespace helvon {
namespace {

// Short runs, so that the suite stays quick under the sanitizers too; the long ones are made by hand, with
// MONKEY_MINUTES=60 (docs/testing.md).
constexpr const char* kMinutes = "4";

// The resident size may move by this much from the second minute to the last, once the first has loaded what stays.
// The sample quits on the back key and starts again many times a minute, and its figure swings by some 9 MiB with the
// moment that the minute ends in, booting or playing: the margin holds that swing, and the hour-long runs by hand
// show a slower leak.
constexpr double kMarginShare = 0.1;
constexpr double kMarginMib = 8;
// The sanitizer's allocator holds freed memory back for a while, so the figure says nothing there.
constexpr bool kSizesTell = !__has_feature(address_sanitizer);

struct Outing {
    const char* game;  // Empty for the sample.
    const char* seed;
};

class Monkey : public DriveTest, public testing::WithParamInterface<Outing> {};

INSTANTIATE_TEST_SUITE_P(Games, Monkey,
                         testing::Values(Outing{"audit", "11"}, Outing{"brisko", "12"}, Outing{"nibbet", "13"},
                                         Outing{"jovara", "14"}, Outing{"", "15"}),
                         [](const auto& info) { return std::string(*info.param.game ? info.param.game : "sample"); });

std::vector<double> ResidentByMinute(const std::string& log) {
    static const std::regex kLine(R"(MONKEY minute \d+ resident ([0-9.]+))");
    std::vector<double> sizes;
    for (std::sregex_iterator line(log.begin(), log.end(), kLine), end; line != end; ++line)
        sizes.push_back(std::stod((*line)[1]));
    return sizes;
}

TEST_P(Monkey, TapsAtRandomWithoutAFaultAStuckScreenOrGrowingMemory) {
    const Outing run = GetParam();
    std::vector<std::string> options{"--seed", run.seed};
    if (*run.game) options.insert(options.end(), {"--game", run.game});
    setenv("MONKEY_MINUTES", kMinutes, 1);
    const std::string log = Drive("monkey.lua", options);
    unsetenv("MONKEY_MINUTES");

    const std::vector<double> sizes = ResidentByMinute(log);
    ASSERT_EQ(sizes.size(), std::stoul(kMinutes)) << log;
    if (kSizesTell) EXPECT_LE(sizes.back(), sizes[1] * (1 + kMarginShare) + kMarginMib) << log;
}

// This seed taps the tower's figure in the hub through a fight of the tower, which once started a second fight
// under the running turn. The sanitizers see the freed fighters.
TEST_F(DriveTest, AuditMonkeyTapsTheTowerFigureDuringAFight) {
    setenv("MONKEY_MINUTES", "1", 1);
    Drive("monkey.lua", {"--game", "audit", "--seed", "82", "--language", "cn"});
    unsetenv("MONKEY_MINUTES");
}

// This seed leaves a tower fight while an archer's shot is in flight, whose landing once wrote into the ended turn.
TEST_F(DriveTest, AuditMonkeyLeavesAFightDuringAShot) {
    setenv("MONKEY_MINUTES", "17", 1);
    Drive("monkey.lua", {"--game", "audit", "--seed", "91"});
    unsetenv("MONKEY_MINUTES");
}

// This seed taps a round of the tower while a fight is showing, which once started a second fight under it.
TEST_F(DriveTest, AuditMonkeyTapsTheTowerDuringAFight) {
    setenv("MONKEY_MINUTES", "7", 1);
    Drive("monkey.lua", {"--game", "audit", "--seed", "103"});
    unsetenv("MONKEY_MINUTES");
}

TEST_F(DriveTest, TheMonkeyCallsAScreenWithNothingToHitStuck) {
    setenv("MONKEY_MINUTES", "2", 1);
    const Outcome outcome = Attempt("monkey_blank.lua", {"--game", "audit"});
    unsetenv("MONKEY_MINUTES");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.log, testing::HasSubstr("stuck for 120 seconds on a screen of 0 targets"));
}

}  // namespace
}  // namespace helvon
