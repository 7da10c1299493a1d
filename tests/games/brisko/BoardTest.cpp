/*
 * Plays the hexagonal merge board without a screen: it lays out pieces, places new ones through
 * the frame and moves time on by hand. Restore sets up a position, Place runs the click, enter and
 * release of a drag, and Advance lets merges, blasts and moves of the queue run. The board reports
 * to Recorder, which adds the points to the game's record. Points are credited when a merge or
 * blast starts, so some checks look at the score before the pieces have gone. The last test plays
 * seeded random games and checks the piece registry after each move.
 */
#include "games/brisko/board/Board.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "engine/core/Random.h"
#include "games/brisko/board/BoardEvents.h"
#include "games/brisko/board/SwipeDirection.h"
#include "games/brisko/records/CurrentGamingData.h"
#include "games/brisko/tables/ScoreTable.h"
#include "games/brisko/tables/TextTable.h"

namespace helvon::brisko {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Keeps what the board reports so that a test can compare it afterwards. Points are the exception:
// they go straight into the game, which must outlive this object.
struct Recorder : BoardEvents {
    explicit Recorder(CurrentGamingData& game) : game(game) {}

    void Scored(int points) override { game.AddScore(points); }
    void Sound(std::string_view name) override { sounds.emplace_back(name); }
    void ChainEnded(int merges) override { chains.push_back(merges); }
    void GameOver() override { ++gameOvers; }
    void SavePoint() override { ++saves; }
    void FloatingScore(Vector3, int points) override { floats.push_back(points); }

    CurrentGamingData& game;
    std::vector<std::string> sounds;
    std::vector<int> chains;
    std::vector<int> floats;
    int gameOvers = 0;
    int saves = 0;
};

// Rows 1 to 9: chain count n scores n × 5 a piece; a blasted piece scores 2 × 10.
const char* const kScores =
    "count,factor,base\n1,1,5\n2,2,5\n3,3,5\n4,4,5\n5,5,5\n6,6,5\n7,7,5\n8,8,5\n9,9,5\nb,2,10\n";

class BoardTest : public testing::Test {
protected:
    // Axial coordinates: (1, 0) is to the right of the centre, (0, 1) up and to the right.
    int Cell(int q, int r) const {
        // Turns axial steps into world space, where neighbouring centres are 1 apart: (0, 1) lies
        // at (0.5, 0.866). The 0.01 below only absorbs rounding.
        const Vector3 at{static_cast<float>(q) + static_cast<float>(r) / 2, static_cast<float>(r) * 0.8660254F, 0};
        const auto& cells = board.Layout().allGrids;
        for (size_t cell = 0; cell < cells.size(); ++cell)
            if (Distance(cells[cell], at) < 0.01F) return static_cast<int>(cell);
        ADD_FAILURE() << "no cell " << q << "," << r;
        return 0;
    }
    Vector3 At(int q, int r) const { return board.Layout().allGrids[static_cast<size_t>(Cell(q, r))]; }

    // Pieces given as {q, r, number}; the frame stands on (fq, fr).
    void Lay(std::vector<std::array<int, 3>> pieces, std::array<int, 2> frame, std::array<int, 3> queue) {
        BoardSnapshot snapshot{.frame = At(frame[0], frame[1]), .queue = queue};
        for (const auto& [q, r, number] : pieces) snapshot.pieces.push_back({0, number, At(q, r)});
        board.Restore(snapshot);
    }

    void Place(int q, int r) {
        // The order counts: the click takes hold of the frame, entering picks the cell, and the
        // release places the piece.
        board.OnPlacedFrameClick();
        board.OnEnterGrid(Cell(q, r));
        board.OnPlacedFrameUp();
    }

    std::optional<int> NumberAt(int q, int r) const {
        const auto piece = board.PieceAt(At(q, r));
        return piece ? std::optional(board.Find(*piece)->number) : std::nullopt;
    }

    // Numbers for the queue to draw, or 1 once the list is empty. It and the three members after
    // it stand before the board because members are built in this order and the board is built
    // from them.
    std::deque<int> draws;
    ScoreTable scores = ScoreTable::Read(TextTable(kScores), "score");
    CurrentGamingData game;
    Recorder events{game};
    Board board{TGridsManager::Hexagon(3), scores,
                [this](int) {
                    if (draws.empty()) return 1;
                    const int next = draws.front();
                    draws.pop_front();
                    return next;
                },
                game, events};
};

TEST_F(BoardTest, TheLayoutHasCornersEdgesAndRings) {
    const TGridsManager& layout = board.Layout();
    // Centre and three rings: 1 + 6 + 12 + 18. Of the 18 on the rim, 6 are corners with three
    // neighbours and 12 have four.
    EXPECT_EQ(layout.allGrids.size(), 37U);
    EXPECT_EQ(layout.gridsFor3Neighbors.size(), 6U);
    EXPECT_EQ(layout.gridsFor4Neighbors.size(), 12U);
    int twoRings = 0;
    // 2.2 separates the second ring, at most 2 away, from the third, whose nearest centre is about
    // 2.65 away.
    for (const Vector3 cell : layout.allGrids) twoRings += Distance(cell, layout.allGrids[layout.gridInCenter]) < 2.2F;
    EXPECT_EQ(twoRings, 19);
}

TEST_F(BoardTest, ASingleTouchingPieceDoesNotMerge) {
    Lay({{0, 0, 3}}, {0, 0}, {3, 5, 6});
    // A new piece needs two others of its number to start a merge; with one it just stays, and the
    // turn is saved at once.
    Place(1, 0);
    EXPECT_EQ(NumberAt(1, 0), 3);
    EXPECT_EQ(events.saves, 1);
    EXPECT_FALSE(board.IsBusy());
    EXPECT_EQ(board.Queue().Numbers(), (std::array{5, 6, 1}));
}

TEST_F(BoardTest, TwoTouchingPiecesMergeAndTheGrownPieceChainsWithOne) {
    // 3s at (1,0) and (1,-1) touch the new 3 at (0,0)... placed from a frame on (-1,0); a 4 waits at (0,1).
    Lay({{1, 0, 3}, {1, -1, 3}, {0, 1, 4}}, {-1, 0}, {3, 1, 1});
    Place(0, 0);
    EXPECT_THAT(events.sounds, ElementsAre("select", "hebing"));
    // Three pieces at 1 × 5 in the first merge; the second brings two at 2 × 5 each, which makes
    // the 20 added below.
    EXPECT_EQ(game.currentScore, 15);
    EXPECT_THAT(events.floats, ElementsAre(5, 5, 5));
    EXPECT_TRUE(board.IsBusy());
    board.Advance(0.6);
    EXPECT_EQ(NumberAt(1, 0), std::nullopt);
    EXPECT_EQ(NumberAt(0, 0), 4);
    EXPECT_EQ(NumberAt(0, 1), 4);  // On its way in, and gone when it arrives.
    EXPECT_EQ(game.currentScore, 15 + 20);
    board.Advance(0.6);
    EXPECT_EQ(NumberAt(0, 0), 5);
    EXPECT_EQ(board.Pieces().size(), 1U);
    EXPECT_THAT(events.chains, ElementsAre(2));
    EXPECT_EQ(events.saves, 1);
    EXPECT_FALSE(board.IsBusy());
}

TEST_F(BoardTest, ASaveAskedForInAChainComesAtItsEndOrPlaysItToTheEnd) {
    // The new 2 at (1,0) takes the 2s beside it, then the 3, the 4 and the 5 in turn: four merges, one 6.
    const std::vector<std::array<int, 3>> issue{{0, 0, 5}, {2, 0, 2}, {2, -1, 2}, {1, 1, 3}, {0, 1, 4}};
    Lay(issue, {0, 0}, {2, 1, 1});
    Place(1, 0);
    // A merge lasts 0.6 seconds, so 0.9 falls in the middle of the second.
    board.Advance(0.9);
    board.SaveSoon();  // A prop or a reward in the second merge.
    EXPECT_EQ(events.saves, 0);
    board.Advance(1.8);
    EXPECT_EQ(events.saves, 1);
    EXPECT_EQ(NumberAt(1, 0), 6);

    Lay(issue, {0, 0}, {2, 1, 1});
    game.currentScore = 0;
    Place(1, 0);
    board.Advance(0.9);
    board.FinishChain();  // A way off the board.
    EXPECT_FALSE(board.IsBusy());
    EXPECT_EQ(events.saves, 2);
    EXPECT_EQ(board.Snapshot().pieces.size(), 1U);
    EXPECT_EQ(NumberAt(1, 0), 6);
    // Three pieces at 5, then two each at 10, 15 and 20.
    EXPECT_EQ(game.currentScore, 15 + 20 + 30 + 40);
    EXPECT_THAT(events.chains, ElementsAre(4, 4));
}

TEST_F(BoardTest, AClusterReachesThroughTouchingPiecesOfItsNumberEachOnce) {
    // (1,0) touches the new piece and (2,0), which does not; (0,1) touches both the new piece and (1,0).
    Lay({{1, 0, 2}, {2, 0, 2}, {0, 1, 2}, {-1, 1, 5}}, {-1, 0}, {2, 1, 1});
    Place(0, 0);
    EXPECT_EQ(game.currentScore, 1 * 5 * 4);
    board.Advance(0.61);
    EXPECT_EQ(NumberAt(0, 0), 3);
    EXPECT_EQ(board.Pieces().size(), 2U);
}

TEST_F(BoardTest, ChainsEndWithPraiseByTheirLength) {
    // Each merge grows a piece that meets the next number: 1+1+1 → 2, → 3, → 4.
    Lay({{1, 0, 1}, {1, -1, 1}, {0, 1, 2}, {-1, 1, 3}}, {-1, 0}, {1, 1, 1});
    Place(0, 0);
    board.Advance(5);
    EXPECT_EQ(NumberAt(0, 0), 4);
    EXPECT_THAT(events.sounds, ElementsAre("select", "hebing", "lianxu", "lianxu", "great"));
    EXPECT_THAT(events.chains, ElementsAre(3));
}

TEST_F(BoardTest, SevensMakeABombThatBlastsItsNeighbourhoodASecondLater) {
    Lay({{1, 0, 6}, {1, -1, 6}, {0, 1, 7}, {-1, 1, 2}, {2, 0, 3}}, {-1, 0}, {6, 1, 1});
    Place(0, 0);
    board.Advance(0.6);
    board.Advance(0.6);  // The 7 has met the other 7.
    EXPECT_EQ(NumberAt(0, 0), 8);
    EXPECT_FALSE(board.IsBusy());
    EXPECT_EQ(events.sounds.back(), "bomb");
    // The points of the blast are already in here, a second before its victims leave the board.
    const int beforeBlast = game.currentScore;
    EXPECT_FALSE(game.isGameOver);
    // Three 6s in the first link; two 7s still count as that link; the 8 blasts itself and the 2.
    EXPECT_EQ(beforeBlast, 5 * 3 + 5 * 2 + 20 * 2);
    board.Advance(1.0);
    EXPECT_EQ(NumberAt(-1, 1), std::nullopt);
    EXPECT_EQ(NumberAt(2, 0), 3);  // Beyond the blast.
    // A chain that ends in a bomb is neither reported nor saved.
    EXPECT_THAT(events.chains, IsEmpty());
    EXPECT_EQ(events.saves, 0);
}

TEST_F(BoardTest, ReleasesWhileTheQueueMovesOrAMergeRunsPlaceNothing) {
    Lay({{1, 0, 3}, {1, -1, 3}}, {-1, 0}, {3, 4, 4});
    Place(0, 0);
    Place(-1, 1);  // Busy.
    board.Advance(1.3);
    EXPECT_EQ(board.Pieces().size(), 1U);
    Place(0, 1);
    board.Advance(0.2);
    // 0.2 seconds are too short for the queue to settle, so the release is refused; it must still
    // clear the preview.
    board.OnPlacedFrameClick();
    board.OnEnterGrid(Cell(-1, 1));
    board.OnPlacedFrameUp();  // The queue still moves.
    EXPECT_EQ(board.Pieces().size(), 2U);
    EXPECT_EQ(board.PreviewedCell(), std::nullopt);
}

TEST_F(BoardTest, TheGameEndsWhenTheLastCellHasNoFreeNeighbour) {
    // The corner (3,0) has the neighbours (2,0), (2,1) and (3,-1).
    Lay({{2, 1, 4}, {3, -1, 5}}, {2, 0}, {1, 1, 1});
    Place(3, 0);
    // The frame's old cell (2,0) is still free beside the corner. In the second position it is
    // taken as well, and the numbers all differ, so no merge can open a way.
    EXPECT_EQ(events.gameOvers, 0);
    Lay({{2, 0, 4}, {2, 1, 5}, {3, -1, 6}}, {2, 0}, {1, 1, 1});
    board.Advance(0.6);
    Place(3, 0);
    EXPECT_EQ(events.gameOvers, 1);
    EXPECT_TRUE(game.isGameOver);
}

TEST_F(BoardTest, SwipingPreviewsOnlyFreeNeighboursOfTheFrame) {
    Lay({{0, 1, 2}}, {0, 0}, {1, 1, 1});
    board.OnPlacedFrameClick();
    // The second argument is the direction so far. A drag of 41 counts as a swipe, while one of 40
    // does not and takes the preview away.
    board.Swipe(SwipeDirectionOf({41, 0}, -1));
    EXPECT_EQ(board.PreviewedCell(), Cell(1, 0));
    board.Swipe(DirectionOf({1, 1.7F}).value());  // Towards the piece: the preview stays.
    EXPECT_EQ(board.PreviewedCell(), Cell(1, 0));
    board.Swipe(SwipeDirectionOf({40, 0}, 1));
    EXPECT_EQ(board.PreviewedCell(), std::nullopt);
    board.OnPlacedFrameUp();
    EXPECT_EQ(board.Pieces().size(), 1U);
}

TEST(SwipeDirection, SixSectorsWithStrictBounds) {
    EXPECT_EQ(DirectionOf({0, 1}), std::nullopt);  // Straight up lies between 2 and 3.
    EXPECT_EQ(DirectionOf({0, 0}), std::nullopt);
    // Sectors are 60 degrees wide around these angles, so -20 still belongs to the first, and 90
    // lies on the border of two.
    for (auto [angle, direction] : {std::pair{0, 1}, {60, 2}, {120, 3}, {180, 4}, {240, 5}, {300, 6}, {-20, 1}}) {
        const float radians = static_cast<float>(angle) / 57.29578F;
        EXPECT_EQ(DirectionOf({std::cos(radians), std::sin(radians)}), direction) << angle;
    }
    EXPECT_EQ(SwipeDirectionOf({0, 100}, 4), 4);
}

TEST_F(BoardTest, TheHammerOnTheFrameWaitsForTheFrameToArrive) {
    Lay({}, {0, 0}, {2, 2, 2});
    Place(1, 0);
    // The frame is still on its way to the piece just placed, so the hammer refuses and the piece
    // stays.
    EXPECT_FALSE(board.DestroyFiveCornersByPlacedFramePostion());
    board.Advance(1.2);
    EXPECT_TRUE(board.DestroyFiveCornersByPlacedFramePostion());
    EXPECT_THAT(board.Pieces(), IsEmpty());
}

TEST_F(BoardTest, AnEmptiedFrameCellAmongFullNeighboursLeavesNoMove) {
    Lay({{1, 0, 1}, {-1, 0, 2}, {0, 1, 3}, {0, -1, 4}, {1, -1, 5}, {-1, 1, 6}}, {0, 0}, {1, 1, 1});
    EXPECT_FALSE(board.HasFreeNeighbour());  // The frame's own cell takes no piece.
    board.DestroyFiveCornersByList({*board.PieceAt(At(1, 0))});
    EXPECT_TRUE(board.HasFreeNeighbour());
}

TEST_F(BoardTest, TheBombPropTakesACornerAndItsNeighboursAfterItsHalfSecond) {
    Lay({{3, 0, 1}, {2, 0, 2}, {2, 1, 3}, {3, -1, 4}, {1, 0, 5}}, {0, 0}, {1, 1, 1});
    int spent = 0;
    // The corner has three neighbours, so four pieces go at 20 points each; (1,0) is two cells
    // away and stays.
    board.OnUseBomb(*board.PieceAt(At(3, 0)), [&](bool blasted) { spent += blasted ? 1 : 0; });
    board.Advance(0.49);
    EXPECT_EQ(spent, 0);
    board.Advance(0.01);
    EXPECT_EQ(spent, 1);
    EXPECT_EQ(game.currentScore, 4 * 20);
    EXPECT_EQ(board.Snapshot().pieces.size(), 1U);  // The victims, still on the board, are not saved.
    board.Advance(1.0);
    EXPECT_EQ(board.Pieces().size(), 1U);
}

TEST_F(BoardTest, TheReviveClearsTwoRingsAroundTheFrame) {
    // Fills all 37 cells so that no two neighbours are equal: a step changes the sum by 1, 2 or 3,
    // which is no multiple of 6. The 30 keeps the sum positive for the remainder.
    std::vector<std::array<int, 3>> everywhere;
    for (int q = -3; q <= 3; ++q)
        for (int r = -3; r <= 3; ++r)
            if (std::abs(q + r) <= 3) everywhere.push_back({q, r, 1 + (q + 3 * r + 30) % 6});
    Lay(everywhere, {0, 0}, {1, 1, 1});
    board.UseBackLife();
    EXPECT_EQ(game.currentScore, 19 * 20);
    board.Advance(1);
    EXPECT_EQ(board.Pieces().size(), 37U - 19U);
}

// Invariants of the registry: every piece once in the list, and in the group of its number; one piece to a cell.
void ExpectSound(const Board& board) {
    std::set<int> ids;
    for (const BoardPiece& piece : board.Pieces()) {
        ASSERT_TRUE(ids.insert(piece.id).second);
        const auto group = board.ByNumber().find(piece.number);
        ASSERT_NE(group, board.ByNumber().end());
        ASSERT_EQ(std::ranges::count(group->second, piece.id), 1);
        ASSERT_GE(piece.number, 1);
        ASSERT_LE(piece.number, 8);
    }
    size_t grouped = 0;
    for (const auto& [number, group] : board.ByNumber()) grouped += group.size();
    // With each piece found in its group, equal totals mean that no group holds an id of a piece
    // that is gone.
    ASSERT_EQ(grouped, ids.size());
    // Neighbours are 1 apart, so a distance of 0.5 or less means two pieces in one cell.
    for (const BoardPiece& a : board.Pieces())
        for (const BoardPiece& b : board.Pieces())
            if (a.id != b.id) ASSERT_GT(Distance(a.position, b.position), 0.5F);
}

TEST_F(BoardTest, SeededWholeGamesKeepTheRegistrySound) {
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        Random::Seed(seed);
        // The recorder keeps a reference to this object, so a fresh game is assigned into it.
        game = CurrentGamingData{};
        board.Restore({});
        board.StartNew();
        for (int move = 0; move < 400 && !game.isGameOver; ++move) {
            const int what = Random::Range(0, 20);
            const auto& pieces = board.Pieces();
            if (what == 0 && !pieces.empty()) {
                board.DestroyFiveCornersByList(
                    {pieces[static_cast<size_t>(Random::Range(0, static_cast<int>(pieces.size())))].id});
            } else if (what == 1 && !pieces.empty()) {
                board.OnUseBomb(pieces[static_cast<size_t>(Random::Range(0, static_cast<int>(pieces.size())))].id, {});
            } else if (what == 2) {
                board.DropFirstNumber();
            } else if (what == 3) {
                board.DestroyFiveCornersByPlacedFramePostion();
            } else {
                board.OnPlacedFrameClick();
                // Draws 0 to 6; 0 is none of the six directions, so a swipe that leads nowhere is
                // tried too.
                board.Swipe(Random::Range(0, 7));
                board.Swipe(Random::Range(0, 7));
                board.OnPlacedFrameUp();
            }
            draws.push_back(Random::Range(1, 7));
            // Up to 1.5 seconds, so the next move can land in a running merge, blast or queue
            // move.
            board.Advance(Random::Range(0.0F, 1.5F));
            ExpectSound(board);
            // A failed ASSERT only leaves ExpectSound, so the loop has to stop by itself.
            if (HasFatalFailure()) return;
        }
        board.Advance(5);
        ExpectSound(board);
        EXPECT_FALSE(board.IsBusy()) << seed;
    }
}

}  // namespace
}  // namespace helvon::brisko
