/*
 * Checks how scores and chain lengths turn into props. A manager finds the band of a value in its
 * table, picks reward A or B by chance and gives the grants of that cell, while a file per day
 * counts what a band has given. The score manager also marks the band in the record of the current
 * game; the chain manager moves to shorter bands when one is used up.
 */
#include "games/brisko/rewards/BandRewards.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "games/brisko/records/CurrentGamingData.h"
#include "games/brisko/tables/TextTable.h"
#include "platform/SaveData.h"
#include "support/AppTest.h"
#include "support/WorldTest.h"

namespace helvon::brisko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(RewardCell, GivesOneOrTwoPropsOrNothing) {
    // A cell lists pairs of prop and count, and the granted id is the prop's number plus one: 1*2
    // gives two of id 2.
    EXPECT_THAT(ParseRewardCell("1*2"), ElementsAre(Grant{2, 2}));
    EXPECT_THAT(ParseRewardCell("2*1*3*1"), ElementsAre(Grant{3, 1}, Grant{4, 1}));
    EXPECT_THAT(ParseRewardCell("1*2*3"), IsEmpty());
    EXPECT_THAT(ParseRewardCell("4*1"), ElementsAre(Grant{0, 0}));  // Not a prop: grants nothing.
}

class BandRewardsTest : public WorldTest {
protected:
    // Puts the day files in this test's own temporary folder, so counts do not carry over from one
    // test to the next.
    BandRewardsTest() { Settings::Install(TestSettings(home.Path())); }

    TemporaryFolder home;
    // Always reward A: chance 1.
    TextTable scoreTable{
        "bound,a,b,ca,cb,cap\n100,1*1,2*1,1,0,3\n200,1*2,2*2,1,0,3\n300,3*1,1*1,1,0,1\n"
        "400,3*1,1*1,1,0,1\n500,3*1,1*1,1,0,1\n600,3*1,1*1,1,0,1\n700,3*1,1*1,1,0,1\n800,3*2,1*1,1,0,1\n"};
    TextTable chainTable{"length,a,b,ca,cb,cap\n3,1*1,2*1,1,0,2\n5,2*1,1*1,1,0,2\n8,3*1,1*1,1,0,1\n"};
    ScoreGivePropertyManager scores{scoreTable, "score"};
    SeriesHitGivePropertyManager chains{chainTable, "chain"};
};

TEST_F(BandRewardsTest, ScoreBandsLieStrictlyBetweenBounds) {
    // A score equal to a bound has no band: 200 is neither below 200 nor above it. Past the last
    // bound, 801 still lands in band 8.
    for (auto [score, band] : {std::pair{100, 0}, {101, 1}, {199, 1}, {200, 0}, {201, 2}, {800, 0}, {801, 8}, {5, 0}})
        EXPECT_EQ(scores.BandOf(score).value_or(0), band) << score;
    // Chain lengths include their lower bound, and the last band is open above.
    for (auto [length, band] : {std::pair{2, 0}, {3, 1}, {4, 1}, {5, 2}, {8, 3}, {12, 3}})
        EXPECT_EQ(chains.BandOf(length).value_or(0), band) << length;
}

TEST_F(BandRewardsTest, AScoreBandRewardsOnceAGameAndUpToItsCapADay) {
    CurrentGamingData game;
    const std::string today = "2027-01-04";
    EXPECT_THAT(scores.ScoreGiveProperty(150, game, today), ElementsAre(Grant{2, 1}));
    EXPECT_THAT(scores.ScoreGiveProperty(160, game, today), IsEmpty());  // The same game.
    EXPECT_TRUE(SaveDataFile::Exists("2027-01-04t4.txt"));
    for (int game_ = 0; game_ < 2; ++game_) {
        CurrentGamingData next;
        EXPECT_THAT(scores.ScoreGiveProperty(150, next, today), ElementsAre(Grant{2, 1}));
    }
    CurrentGamingData fourth;
    // The refusal does not mark this game, so the same record is rewarded under the next date.
    EXPECT_THAT(scores.ScoreGiveProperty(150, fourth, today), IsEmpty());                        // Three a day.
    EXPECT_THAT(scores.ScoreGiveProperty(150, fourth, "2027-01-05"), ElementsAre(Grant{2, 1}));  // A new day's file.
    EXPECT_EQ(SaveDataFile::Open("2027-01-04t4.txt").GetInt("timesTagPrefix100"), 3);
}

TEST_F(BandRewardsTest, AUsedUpChainBandFallsBackToAShorterOne) {
    const std::string today = "2027-01-04";
    EXPECT_THAT(chains.SeriesHitTimesGiveProperty(2, today), IsEmpty());
    EXPECT_FALSE(SaveDataFile::Exists("2027-01-04s2.txt"));  // Too short to touch the day file.
    EXPECT_THAT(chains.SeriesHitTimesGiveProperty(9, today), ElementsAre(Grant{4, 1}));  // Band 3, once a day.
    EXPECT_THAT(chains.SeriesHitTimesGiveProperty(9, today),
                ElementsAre(Grant{3, 1}));  // Falls to band 2 via 8, 7, 6, 5.
    EXPECT_THAT(chains.SeriesHitTimesGiveProperty(9, today), ElementsAre(Grant{3, 1}));
    EXPECT_THAT(chains.SeriesHitTimesGiveProperty(9, today), ElementsAre(Grant{2, 1}));
    EXPECT_THAT(chains.SeriesHitTimesGiveProperty(9, today), ElementsAre(Grant{2, 1}));
    // The caps of 1, 2 and 2 allow five rewards in a day, so the sixth call gives nothing.
    EXPECT_THAT(chains.SeriesHitTimesGiveProperty(9, today), IsEmpty());
}

TEST_F(BandRewardsTest, ChancesPickRewardAOrB) {
    const TextTable even{"length,a,b,ca,cb,cap\n1,1*1,3*1,0.3,0.7,1000\n5,1*1,3*1,0.3,0.3,1000\n9,1*1,1*1,1,0,1\n"};
    const SeriesHitGivePropertyManager split(even, "chain");
    Random::Seed(11);
    int hammers = 0;
    for (int draw = 0; draw < 400; ++draw) hammers += split.SeriesHitTimesGiveProperty(1, "2027-01-04").front().id == 2;
    // A chance of 0.3 gives reward A, id 2, in about 120 of 400 draws.
    EXPECT_NEAR(hammers, 120, 40);
    hammers = 0;
    for (int draw = 0; draw < 400; ++draw) hammers += split.SeriesHitTimesGiveProperty(5, "2027-01-04").front().id == 2;
    EXPECT_NEAR(hammers, 280, 40);  // A for draws 1 to 30 and 61 to 100.
}

}  // namespace
}  // namespace helvon::brisko
