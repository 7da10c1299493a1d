/*
 * Checks the rules of a 6 by 6 board without a screen: its opening state, weighted draws, groups,
 * follow-up kinds, pests, the saved text and the reach of a drag. A cell is a shared ChessInfo
 * with a kind, a status and, for pests, a countdown; where a single id is used it is row * 6 +
 * column. BoardOf makes a board from six strings whose digits are the enum values of the kinds.
 * DFS and FindAllPestChess leave their results in lists on the board, so ClearSameItemList goes
 * before a new DFS.
 */
#include "games/nibbet/board/Board.h"

#include <set>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "games/nibbet/board/GameConfig.h"
#include "games/nibbet/play/ChessDragComponent.h"
#include "support/WorldTest.h"

namespace helvon::nibbet {
namespace {

using enum AtlasType;
using testing::ElementsAre;
using testing::ElementsAreArray;

// A set is sorted by enum value, so ElementsAre can name the kinds in a fixed order. 3000 draws
// make it very unlikely that a kind of the band is missed.
std::set<AtlasType> Draws(int point, int count = 3000) {
    std::set<AtlasType> kinds;
    for (int i = 0; i < count; ++i) kinds.insert(Board::RandomChess(point));
    return kinds;
}

// A board whose open cells are all of one kind except where the picture says; "." is an empty marker.
Board BoardOf(const std::vector<std::string>& rows, int status = ChessInfo::Open) {
    Board board;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column) {
            const char mark = rows[static_cast<size_t>(row)][static_cast<size_t>(column)];
            board.Put(row, column,
                      mark == '.'
                          ? std::make_shared<ChessInfo>()
                          : std::make_shared<ChessInfo>(row, column, static_cast<AtlasType>(mark - '0'), status));
        }
    return board;
}

TEST(NibbetBoard, AFreshBoardOpensTheMiddleAndCoversTheRingsWithPiecesOfTheirBands) {
    Random::Seed(7);
    Board board;
    board.GenerateChessboard();
    int open = 0, preview = 0, hidden = 0;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column) {
            const ChessInfo& cell = *board.At(row, column);
            // The open middle is rows 2 to 5 and columns 1 to 4, 16 cells. Row 0 and column 0 form
            // the outer ring of 11. The 9 left over, row 1 from column 1 on and column 5 from row
            // 2 down, are the inner ring.
            const bool inner = row >= 2 && column >= 1 && column <= 4;
            const bool ring66 = row == 0 || column == 0;
            const int expected = inner ? ChessInfo::Open : ring66 ? ChessInfo::Hidden : ChessInfo::Preview;
            EXPECT_EQ(cell.ChessStatus(), expected) << row << "," << column;
            EXPECT_EQ(cell.Row, row);
            EXPECT_EQ(cell.Column, column);
            const std::set<AtlasType> allowed =
                inner ? std::set{Meat, Spider, Dagger} : std::set{Meat, Spider, Lizzard, Boomerang};
            EXPECT_TRUE(allowed.contains(cell.AtlasType)) << row << "," << column;
            open += cell.ChessStatus() == ChessInfo::Open;
            preview += cell.ChessStatus() == ChessInfo::Preview;
            hidden += cell.ChessStatus() == ChessInfo::Hidden;
        }
    EXPECT_EQ(open, 16);
    EXPECT_EQ(preview, 9);
    EXPECT_EQ(hidden, 11);
    EXPECT_EQ(board.At(0, 0)->ChessStatus(), ChessInfo::Hidden);
    EXPECT_EQ(board.At(1, 5)->ChessStatus(), ChessInfo::Preview);
}

TEST(NibbetBoard, DrawsFromTheBandOfThePointsOverTheBandsOwnWeight) {
    Random::Seed(11);
    EXPECT_THAT(Draws(999), ElementsAre(Meat, Spider, Dagger));
    EXPECT_THAT(Draws(1000), ElementsAre(Meat, Spider, Lizzard, Boomerang));
    EXPECT_THAT(Draws(2999), ElementsAre(Meat, Spider, Lizzard, Boomerang));
    EXPECT_THAT(Draws(200000), ElementsAre(Meat, Spider, Lizzard, Crow, Salamander, Sanke, Boomerang, Bumerang));
    // The last band weighs 90 in all and has no spider; beyond its bound it still serves.
    for (const int point : {9999999, 50000000}) {
        std::map<AtlasType, int> counts;
        for (int i = 0; i < 9000; ++i) ++counts[Board::RandomChess(point)];
        EXPECT_FALSE(counts.contains(Dagger));
        // 9000 draws over a weight of 90 give 100 draws for each unit of weight, so 2000 and 1000
        // stand for weights of 20 and 10. The margins are about five standard deviations wide.
        EXPECT_NEAR(counts[Bumerang], 2000, 200);
        EXPECT_NEAR(counts[Meat], 1000, 150);
    }
}

TEST(NibbetBoard, AGroupJoinsOpenCellsOfOneKindAcrossDiagonals) {
    const Board board = BoardOf({"111115", "121111", "112111", "111311", "133111", "111111"});
    struct Case {
        int row, column;
        size_t found;
    };
    // The 5 in the corner stands alone and gives 0, not 1. The 2s at (1, 1) and (2, 2) touch only
    // at a corner and still join. Six cells hold other kinds, so the 1s make 36 - 6 = 30.
    for (const Case& c : {Case{0, 5, 0}, Case{1, 1, 2}, Case{3, 3, 3}, Case{4, 1, 3}, Case{0, 0, 30}}) {
        Board probe = board;
        probe.ClearSameItemList();
        probe.DFS(c.row, c.column);
        EXPECT_EQ(probe.sameChessList.size(), c.found) << c.row << "," << c.column;
    }
    // A covered neighbour of the same kind is not joined.
    Board covered = board;
    covered.Put(4, 1, std::make_shared<ChessInfo>(4, 1, Lizzard, ChessInfo::Preview));
    covered.ClearSameItemList();
    covered.DFS(3, 3);
    EXPECT_EQ(covered.sameChessList.size(), 2);
}

TEST(NibbetBoard, FollowUpKindsAndHitEffectsFollowTheirTables) {
    struct FollowUp {
        AtlasType kind;
        int count;
        AtlasType next;
    };
    // The count has to be high enough for the kind, 8 for Spider, or the result is None. Sanke and
    // Bumerang give their own kind again.
    for (const FollowUp& f : {FollowUp{Meat, 1, Meat},
                              {Spider, 7, None},
                              {Spider, 8, Lizzard},
                              {Sanke, 9, Sanke},
                              {Dagger, 5, Boomerang},
                              {Bumerang, 6, Bumerang},
                              {Crow, 0, None},
                              {None, 9, None}})
        EXPECT_EQ(Board::GenerateFixedChess(f.kind, f.count), f.next) << static_cast<int>(f.kind) << " x" << f.count;
    for (const auto [hit, effect] :
         {std::pair{0, -1}, {4, -1}, {5, 0}, {7, 0}, {8, 1}, {9, 1}, {10, 2}, {100, 2}, {101, -1}})
        EXPECT_EQ(Board::GetEffectByHit(hit), effect) << hit;
}

TEST(NibbetBoard, APestEatsOnlyAnOpenCropBesideIt) {
    Board board = BoardOf({"111111", "171111", "111111", "117211", "118111", "111111"});
    EXPECT_EQ(board.FindPestMovePath(1, 1), nullptr);  // Grass all round.
    board.Put(2, 2, std::make_shared<ChessInfo>(2, 2, Spider, ChessInfo::Preview));
    EXPECT_EQ(board.FindPestMovePath(1, 1), nullptr);  // A covered crop is no target.
    const Board::Cell target = board.FindPestMovePath(3, 2);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->CellId(), 3 * 6 + 3);
    EXPECT_EQ(board.FindPestMovePath(-1, 0), nullptr);

    // With true, pests whose countdown is at 0 are listed; with false, all three. The countdown
    // starts at a value that depends on the kind, 4 for the 8 at (4, 2), and is -1 for the crop,
    // which is no pest.
    board.At(3, 2)->SetPestMovePath(0);
    board.FindAllPestChess(true);
    EXPECT_THAT(board.pestChessList, ElementsAre(board.At(3, 2)));
    board.FindAllPestChess(false);
    EXPECT_EQ(board.pestChessList.size(), 3);
    EXPECT_EQ(board.At(4, 2)->PestMovePath(), 4);
    EXPECT_EQ(board.At(3, 3)->PestMovePath(), -1);
}

TEST(NibbetBoard, TheBoardTextKeepsKindsAndStatusesAndRestartsThePests) {
    Random::Seed(3);
    Board board;
    board.GenerateChessboard();
    // The countdown is not part of the text: this 1 is lost, and StringToChess gives each cell the
    // starting value of its kind.
    board.At(2, 1)->SetPestMovePath(1);
    const std::string text = board.ChessToString();
    EXPECT_EQ(std::count(text.begin(), text.end(), '|'), 35);
    const std::shared_ptr<Board::Grid> restored = Board::StringToChess(text);
    ASSERT_NE(restored, nullptr);
    Board again;
    again.chessList = restored;
    EXPECT_EQ(again.ChessToString(), text);
    for (int id = 0; id < 36; ++id) {
        const ChessInfo& cell = *again.At(id / 6, id % 6);
        EXPECT_EQ(cell.PestMovePath(), GameConfig::PestMoveElimiateCount(cell.AtlasType));
    }
    // A damaged text gives no board, so the game starts a fresh one.
    const std::string shortText = text.substr(0, text.rfind('|'));
    std::vector<std::string> cells = Split(text, '|');
    // A cell is written as kind, comma, status. Kind 0 is refused, and so is the status 7 that
    // replaces the last character of the text below.
    cells[14] = "0,1";
    for (const std::string& damaged :
         {std::string(), shortText, text + "|1,1", "x" + text, text.substr(0, text.size() - 1) + "7", Join(cells, "|")})
        EXPECT_EQ(Board::StringToChess(damaged), nullptr) << damaged;
}

TEST(NibbetBoard, AChainMayGrowOnlyToTheEightNeighboursOfItsLastCell) {
    EXPECT_THAT(*ChessDragComponent::ReachChessId(0), ElementsAre(1, 6, 7));
    // Neighbours do not wrap round: 5 ends row 0, so 6, the start of row 1, is not among them.
    EXPECT_THAT(*ChessDragComponent::ReachChessId(5), ElementsAre(4, 10, 11));
    EXPECT_THAT(*ChessDragComponent::ReachChessId(14), ElementsAre(7, 8, 9, 13, 15, 19, 20, 21));
    EXPECT_THAT(*ChessDragComponent::ReachChessId(35), ElementsAre(28, 29, 34));
    EXPECT_FALSE(ChessDragComponent::ReachChessId(-1));
}

TEST(NibbetBoard, TheOpenAreaGrowsWithTheRings) {
    const auto area = [](bool open55, bool open66) {
        const Area a = Board::OpenAreaPosition(open55, open66);
        return std::vector{a.startRow, a.startColumn, a.endRow, a.endColumn};
    };
    // The bounds are inclusive and the bottom row stays at 5. The areas hold 4 * 4 = 16, 5 * 5 =
    // 25 and 6 * 6 = 36 cells, so the rings add 9 and 11, the same counts as on a fresh board.
    EXPECT_THAT(area(false, false), ElementsAreArray({2, 1, 5, 4}));
    EXPECT_THAT(area(true, false), ElementsAreArray({1, 1, 5, 5}));
    EXPECT_THAT(area(true, true), ElementsAreArray({0, 0, 5, 5}));
}

}  // namespace
}  // namespace helvon::nibbet
