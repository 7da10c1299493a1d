/*
 * Checks the rules of a board of 5 rows and 6 columns without a screen: neighbours, groups, fresh
 * draws, falls, refills, chains, the saved string and the GameConfig tables. BoardOf builds a
 * board from a picture of its numbers, with 0 for an empty cell, and Neighbours and Group turn raw
 * results into lists of cells that a test can compare. Group search works through shared state:
 * DFS puts its cells into sameChessList, so the list is cleared before a new search.
 */
#include "games/jovara/board/ChessBoard.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "support/WorldTest.h"

namespace helvon::jovara {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Rows from the top.
ChessBoard BoardOf(const std::array<std::array<int, 6>, 5>& numbers) {
    ChessBoard board;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 6; ++column)
            board.chessList[row][column] =
                numbers[row][column] ? ChessInfo(row, column, numbers[row][column]) : ChessInfo();
    }
    return board;
}

std::vector<Cell> Neighbours(int row, int column) {
    const ChessBoard::Directions around = ChessBoard::GetDirection(row, column);
    std::vector<Cell> inside;
    for (int i = 0; i < 6; ++i) {
        if (ChessBoard::IsRowColumn(around[0][i], around[1][i])) inside.push_back({around[0][i], around[1][i]});
    }
    return inside;
}

std::vector<Cell> Group(ChessBoard& board, int row, int column) {
    board.ClearSameItemList();
    board.DFS(row, column);
    std::vector<Cell> cells;
    for (const ChessInfo& info : board.sameChessList) cells.push_back({info.row, info.column});
    return cells;
}

// Even and odd columns need different neighbour tables. Both list below, lower left, upper left,
// above, upper right, lower right, but for (2, 2) the lower left is (2, 1) in the same row, while
// for (2, 3) it is (3, 2), one row further down.
TEST(ChessBoard, OddColumnsSitHalfACellLower) {
    EXPECT_THAT(Neighbours(2, 2), ElementsAre(Cell{3, 2}, Cell{2, 1}, Cell{1, 1}, Cell{1, 2}, Cell{1, 3}, Cell{2, 3}));
    EXPECT_THAT(Neighbours(2, 3), ElementsAre(Cell{3, 3}, Cell{3, 2}, Cell{2, 2}, Cell{1, 3}, Cell{2, 4}, Cell{3, 4}));
    EXPECT_THAT(Neighbours(0, 0), ElementsAre(Cell{1, 0}, Cell{0, 1}));
    EXPECT_THAT(Neighbours(4, 5), ElementsAre(Cell{4, 4}, Cell{3, 5}));
}

TEST(ChessBoard, AGroupHoldsTheWholeRegionOnceWithItsStartOrNothing) {
    ChessBoard board =
        BoardOf({{{1, 2, 1, 2, 1, 2}, {3, 4, 3, 4, 3, 4}, {7, 7, 5, 6, 5, 6}, {9, 7, 9, 8, 8, 8}, {1, 2, 1, 8, 1, 2}}});
    EXPECT_TRUE(Group(board, 0, 0).empty());
    EXPECT_THAT(Group(board, 2, 0), UnorderedElementsAreArray({Cell{2, 0}, Cell{2, 1}, Cell{3, 1}}));
    EXPECT_THAT(Group(board, 4, 3), UnorderedElementsAreArray({Cell{4, 3}, Cell{3, 3}, Cell{3, 4}, Cell{3, 5}}));
    // With (3, 1) gone from the 7s a pair is left. DFS reports it all the same; the minimum of
    // three for a merge is not applied there.
    board.chessList[3][1] = ChessInfo(3, 1, 6);
    EXPECT_THAT(Group(board, 2, 1), UnorderedElementsAreArray({Cell{2, 0}, Cell{2, 1}}));
}

class ChessBoardDraws : public WorldTest {};

TEST_F(ChessBoardDraws, ANewBoardHasNoEqualNumbersAlongItsRowsColumnsOrBackDiagonal) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Random::Seed(seed);
        ChessBoard board;
        const ChessBoard::Grid& grid = board.GenerateChessboard();
        for (int row = 0; row < 5; ++row) {
            for (int column = 0; column < 6; ++column) {
                const ChessInfo& info = grid[row][column];
                ASSERT_EQ(info, ChessInfo(row, column, info.num));
                ASSERT_GE(info.num, 1);
                ASSERT_LE(info.num, 5);
                if (column > 0) ASSERT_NE(info.num, grid[row][column - 1].num);
                if (row > 0) ASSERT_NE(info.num, grid[row - 1][column].num);
                // These three comparisons rule out equal neighbours except for one kind of pair: a
                // cell in an odd column and its lower left, such as (2, 3) and (3, 2). A cell has
                // at most one such partner, so a fresh board can hold pairs but no group of three.
                if (row > 0 && column > 0) ASSERT_NE(info.num, grid[row - 1][column - 1].num);
            }
        }
    }
}

TEST(ChessBoard, TheBoardStringKeepsTheNumbersAndRefusesAnythingElse) {
    const ChessBoard board = BoardOf(
        {{{3, 1, 4, 2, 5, 1}, {1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}, {2, 2, 2, 2, 2, 2}, {9, 9, 9, 9, 9, 99}}});
    const std::string text = board.ChessToString();
    EXPECT_EQ(text.substr(0, 12), "3|1|4|2|5|1|");
    EXPECT_EQ(text.substr(text.size() - 5), "|9|99");
    EXPECT_EQ(ChessBoard::StringToChess(text), board.chessList);

    for (const char* bad :
         {"", "1|2|3", "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|x",
          "1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19|20|21|22|23|24|25|26|27|28|29|30|31"})
        EXPECT_FALSE(ChessBoard::StringToChess(bad)) << bad;
}

TEST(ChessBoard, NumbersAtTheTopOfTheirRangeStayThere) {
    // As a damaged save may give them: a tap and the refill rule still work on them.
    constexpr int kTop = std::numeric_limits<int>::max();
    ChessBoard board;
    board.chessList = *ChessBoard::StringToChess(Join(std::vector<std::string>(30, std::to_string(kTop)), "|"));
    board.ChangeChessInfoNum(0, 0, 1);
    EXPECT_EQ(board.At({0, 0}).num, kTop);
    // Thirty such numbers add up to far more than an int holds, so the sum behind the average
    // needs more room than that.
    EXPECT_EQ(board.Average(), kTop);
    board.ChangeChessInfoNum(0, 0, -kTop);
    EXPECT_EQ(board.At({0, 0}).num, 0);
}

TEST(ChessBoard, ChainEffectsAndRefillRulesFollowTheirTables) {
    for (auto [hit, effect] : {std::pair{0, -1}, {4, -1}, {5, 0}, {6, -1}, {10, 1}, {15, 2}, {100, 2}, {101, -1}})
        EXPECT_EQ(GameConfig::GetEffectByHit(hit), effect) << hit;

    struct Range {
        int average, lowest, highest;
    };
    for (const Range range : {Range{0, 1, 5},
                              {1, 1, 5},
                              {2, 1, 5},
                              {6, 1, 5},
                              {7, 2, 6},
                              {9, 3, 7},
                              {10, 4, 8},
                              {12, 6, 10},
                              {16, 10, 14},
                              {17, 12, 15},
                              {30, 25, 28},
                              {40, 25, 28}}) {
        // MaxChess is exclusive, hence the 1 taken off. An average of 12 draws 6 to 10, an average
        // of 17 draws 12 to 15, and 30 and 40 share 25 to 28.
        const GameConfig::ChessRule rule = GameConfig::ChessRuleFor(range.average);
        EXPECT_EQ(rule.MinChess, range.lowest) << range.average;
        EXPECT_EQ(rule.MaxChess - 1, range.highest) << range.average;
    }
    EXPECT_EQ(GameConfig::ChessScore(1), 5);
    EXPECT_EQ(GameConfig::ChessScore(30), 150);
    EXPECT_EQ(GameConfig::ChessScore(31), 150);
}

TEST(ChessBoard, PiecesFallInTheirOrderAndLeaveTheGapsOnTop) {
    ChessBoard board =
        BoardOf({{{1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 4}}});
    const std::vector<ChessBoard::Fall> falls = board.ItemsDrop();
    // Falls come lowest piece first: the 2 moves from row 2 to row 3, and only then is row 2 free
    // for the 1 from row 0. The 3 and the 4 already rest on the bottom row and are not listed.
    ASSERT_EQ(falls.size(), 2);
    EXPECT_EQ(falls[0].fromRow, 2);
    EXPECT_EQ(falls[0].toRow, 3);
    EXPECT_EQ(falls[1].fromRow, 0);
    EXPECT_EQ(falls[1].toRow, 2);
    for (auto [row, num] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 3}})
        EXPECT_EQ(board.At({row, 0}), num ? ChessInfo(row, 0, num) : ChessInfo()) << row;
    EXPECT_EQ(board.At({4, 5}).num, 4);
}

TEST_F(ChessBoardDraws, ARefillCountsTheEmptyCellInTheAverage) {
    ChessBoard board;
    for (auto& line : board.chessList) line.fill(ChessInfo(0, 0, 12));
    board.At({4, 5}).num = 24;
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        // Emptied again before each draw, or the number drawn last would count too. The other
        // cells add up to 28 * 12 + 24 = 360, which over all 30 cells is 12, and that average
        // draws 6 to 10.
        board.At({0, 0}) = ChessInfo();
        drawn.insert(board.Refill({0, 0}).num);
    }
    EXPECT_EQ(drawn, (std::set<int>{6, 7, 8, 9, 10}));
    EXPECT_EQ(board.At({0, 0}).row, 0);
}

TEST(ChessBoard, AChainStartsFromTheLowestLeftmostGroup) {
    ChessBoard board =
        BoardOf({{{5, 5, 5, 1, 2, 3}, {1, 2, 3, 4, 1, 2}, {3, 4, 1, 2, 3, 4}, {1, 2, 3, 4, 2, 2}, {3, 4, 1, 2, 3, 4}}});
    // The 2s at (3, 4), (3, 5) and (2, 3) reach lower than the 5s of the top row, and (3, 4) is
    // the leftmost on their lowest row. The group found stays in sameChessList.
    EXPECT_EQ(board.FindChainAnchor(), (Cell{3, 4}));
    EXPECT_EQ(board.sameChessList.size(), 3);
    // Taking (3, 5) away leaves a pair of 2s, too few for a chain, so the search goes on to the
    // 5s.
    board.chessList[3][5] = ChessInfo(3, 5, 9);
    EXPECT_EQ(board.FindChainAnchor(), (Cell{0, 0}));
    board.chessList[0][1] = ChessInfo(0, 1, 9);
    EXPECT_FALSE(board.FindChainAnchor());
    EXPECT_TRUE(board.sameChessList.empty());
}

}  // namespace
}  // namespace helvon::jovara
