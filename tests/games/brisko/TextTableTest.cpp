/*
 * Follows table text from raw characters to the numbers that the game uses: TextTable cuts it into
 * rows and cells, the parse functions turn cells into numbers, and ScoreTable and CreateRateTable
 * build their rules from the rows. Small tables written in the tests make each expected value easy
 * to work out by hand.
 */
#include "games/brisko/tables/TextTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "games/brisko/tables/CreateRateTable.h"
#include "games/brisko/tables/ScoreTable.h"

namespace helvon::brisko {
namespace {

using testing::ElementsAre;

TEST(TextTable, SplitsLinesAndCellsAndCutsCarriageReturns) {
    const TextTable crlf("id,name\r\n1,,hammer\r\n");
    const TextTable lf("id,name\n1,,hammer\n");
    EXPECT_EQ(crlf.Rows(), lf.Rows());
    // The empty cell between two commas is kept, so later columns do not shift, and the final line
    // break leaves a last row with one empty cell.
    EXPECT_THAT(lf.Rows(), ElementsAre(ElementsAre("id", "name"), ElementsAre("1", "", "hammer"), ElementsAre("")));
    EXPECT_EQ(lf.GetDataByRowAndCol(0, 0), "id");
    // The rows are 0 to 2; asking beyond them, or beyond the cells of a row, gives an empty text
    // and does not throw.
    EXPECT_EQ(lf.GetDataByRowAndCol(3, 0), "");
    EXPECT_EQ(lf.GetDataByRowAndCol(1, 9), "");
    EXPECT_EQ(TextTable().GetDataByRowAndCol(0, 0), "");
}

TEST(TextTable, ReadsOnlyWholeNumbers) {
    EXPECT_EQ(ParseInteger("42"), 42);
    EXPECT_EQ(ParseInteger("-3"), -3);
    // Text left over after the digits, a leading space and a number too large for an int all give
    // no value, not a partial or wrapped one.
    for (const char* bad : {"", "4x", "1.5", " 4", "99999999999"}) EXPECT_EQ(ParseInteger(bad), std::nullopt) << bad;
    EXPECT_FLOAT_EQ(*ParseDecimal("0.25"), 0.25F);
    EXPECT_EQ(ParseDecimal("nan"), std::nullopt);
}

// Builds a whole score table in which the caller supplies the row for count 2, so a test can spoil
// that one row.
std::string ScoreText(const std::string& chainTwo) {
    return "count,factor,base\n"
           "1,1,5\n" +
           chainTwo +
           "\n3,3,5\n4,4,5\n5,5,5\n6,6,5\n7,7,5\n8,8,5\n9,9,5\n"
           "blast,2,10\n";
}

TEST(ScoreTable, MergesScoreCountTimesBaseForEveryPieceAndBlastsByRowTen) {
    const ScoreTable scores = ScoreTable::Read(TextTable(ScoreText("2,2,5")), "score");
    // A merge of number n takes n + 1 pieces, each worth factor times base: 3 × 1 × 5 = 15 here,
    // and 2 × 2 × 5 = 20 for number 1 in the second link.
    EXPECT_EQ(scores.MergePoints(2, 1), 15);  // Three 2s merge in the first link.
    EXPECT_EQ(scores.MergePiecePoints(1), 5);
    EXPECT_EQ(scores.MergePoints(1, 2), 20);
    EXPECT_EQ(scores.MergePiecePoints(2), 10);
    EXPECT_EQ(scores.MergePoints(3, 12), 0);  // No row holds that count.
    // The last row has factor 2 and base 10, so 4 × 2 × 10 = 80.
    EXPECT_EQ(scores.BlastPoints(4), 80);
}

TEST(ScoreTable, SkipsABadRowAndRefusesAShortTable) {
    const ScoreTable scores = ScoreTable::Read(TextTable(ScoreText("2,two,5")), "score");
    EXPECT_EQ(scores.MergePoints(1, 2), 0);
    // The rows after the skipped one keep their own count: 2 × 3 × 5 = 30.
    EXPECT_EQ(scores.MergePoints(1, 3), 30);
    try {
        ScoreTable::Read(TextTable("count,factor,base\n1,1,5\n"), "BriskoScore");
        FAIL();
    } catch (const TableError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("BriskoScore"));
    }
}

// Twelve bands with upper bounds 100 to 1200, then a row with bound 0 for scores above them all.
std::string RateText() {
    std::string text = "bound,1,2,3,4,5,6\n";
    for (int row = 1; row <= 12; ++row) text += std::to_string(row * 100) + ",0.2,0.2,0.2,0.2,0.1,0.1\n";
    return text + "0,0.1,0.1,0.1,0.1,0.1,0.4\n";
}

TEST(CreateRateTable, PicksTheBandOfTheScore) {
    std::string text = RateText();
    // The row for 1200 contains the same characters, but find stops at the first match, which is
    // the row for 200.
    text.replace(text.find("200,0.2,0.2"), 11, "200,0.9,0.0");
    const CreateRateTable rates = CreateRateTable::Read(TextTable(text), "rates");
    EXPECT_EQ(rates.WeightsFor(0)[0], 20);
    // A bound belongs to its own band: 100 is still in the first, 101 is in the second. Rates are
    // held as whole percents, so 0.2 reads as 20.
    EXPECT_EQ(rates.WeightsFor(100)[0], 20);
    EXPECT_EQ(rates.WeightsFor(101)[0], 90);
    EXPECT_EQ(rates.WeightsFor(1200)[5], 10);
    EXPECT_EQ(rates.WeightsFor(1201)[5], 40);
}

TEST(CreateRateTable, WeightedPickGivesTheShortfallToTheFirstNumber) {
    const int even[] = {20, 20, 20, 20, 10, 10};
    // The weights add up to 20, 40, 60, 80, 90 and 100, and a roll takes the first sum that it
    // does not exceed.
    for (auto [roll, index] : {std::pair{1, 0}, {20, 0}, {21, 1}, {40, 1}, {91, 5}, {100, 5}})
        EXPECT_EQ(RandomNumberByRate::PickWeighted(even, 6, roll), index) << roll;
    // These add up to 90, so a roll of 95 falls past the last sum and goes to index 0.
    const int short_[] = {20, 20, 20, 20, 10, 0};
    EXPECT_EQ(RandomNumberByRate::PickWeighted(short_, 6, 95), 0);
    // The counts compared below depend on the draws, so a fixed seed makes each run draw the same
    // numbers.
    Random::Seed(7);
    const CreateRateTable rates = CreateRateTable::Read(TextTable(RateText()), "rates");
    // Seven places let the numbers 1 to 6 serve as indexes; at() throws for a number beyond them,
    // and place 0 must stay empty.
    std::array<int, 7> seen{};
    for (int draw = 0; draw < 2000; ++draw) ++seen.at(static_cast<size_t>(rates.GetRandomNumberByCreateRateText(5000)));
    EXPECT_EQ(seen[0], 0);
    EXPECT_GT(seen[6], seen[1] * 2);  // 40 against 10.
}

}  // namespace
}  // namespace helvon::brisko
