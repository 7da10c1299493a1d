#pragma once

// The rules of the puzzle on plain data, with a clock of their own. A placement puts the queue's first number next to
// the cursor frame; it pulls in the pieces of its number connected to it (at least two), grows by one after 0.6 s
// and then goes on with one touching piece of the new number (a chain). Sevens make an 8, which blasts its
// neighbourhood. Pieces are neighbours when their centres lie at most 1.1 apart. Main thread only; the board does
// nothing between calls to Advance.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/math/Vector.h"
#include "games/brisko/board/RandomManager.h"
#include "games/brisko/board/TGridsManager.h"

namespace helvon::brisko {

class BoardEvents;
class ScoreTable;
struct CurrentGamingData;

struct BoardPiece {
    int id = 0;
    int number = 0;
    Vector3 position;
};

// A game as the running-game save keeps it.
struct BoardSnapshot {
    std::vector<BoardPiece> pieces;  // In registry order; ids are not kept.
    Vector3 frame;
    std::array<int, 3> queue{1, 1, 1};
};

class Board {
public:
    static constexpr float neighborDistance = 1.1F;
    static constexpr double clearFiveCornerTime = 0.6;  // A merge.
    static constexpr double bombEffectTime = 1.0;       // From a blast to the removal of its victims.
    static constexpr double backLifeEffectTime = 1.0;   // From a revive's clearing to the removal.
    static constexpr double kFrameMoveTime = 1.2;
    static constexpr double kBombLookTime = 0.5;

    using Draw = std::function<int(int score)>;

    Board(TGridsManager layout, const ScoreTable& scores, Draw draw, CurrentGamingData& game, BoardEvents& events);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // A new game: one drawn piece on the centre cell and a full queue. The frame stands where the layout puts it.
    void StartNew();
    void Restore(const BoardSnapshot& snapshot);
    // The board as its running steps will leave it: pieces that a blast has claimed are left out. Between chains
    // only: a chain's middle is no game that the rules allow, so a save asked for then waits for its end (SaveSoon) or
    // finishes it first (FinishChain).
    BoardSnapshot Snapshot() const;

    void Advance(double seconds);
    double Now() const { return now_; }

    // The gesture: a press, the cells that it points at, and the release that places.
    void OnPlacedFrameClick();
    // Previews there when a press is held and the cell is a free neighbour of the frame.
    void OnEnterGrid(int cell);
    // Back on the frame: the preview hides.
    void OnEnterPlacedFrame();
    void Swipe(int direction);
    void OnPlacedFrameUp();
    // A press is held and the cell lies next to the frame; a press is held and the preview stands in a cell.
    bool JudgeIsValidToPlaceCurrentDragToCreateFiveCorner(int cell) const;
    bool JudgeIsValidToPlaceFiveCorner() const;

    // The props. Each is the board's half only: arming, stock and uses are the caller's.
    // Removes the pieces now, each out of the registry first; one already gone is passed over.
    void DestroyFiveCornersByList(const std::vector<int>& fiveCorners);
    // Removes the last placed piece when the frame stands on it; says whether it did.
    bool DestroyFiveCornersByPlacedFramePostion();
    bool HasLastPlacedPiece() const { return newFiveCorner && Find(*newFiveCorner); }
    // Shows the bomb look now and blasts 0.5 s later. `onEnd` ends the half second in every case: with true once the
    // blast has claimed its victims, with false when the piece has left the board meanwhile (or was never on it) and
    // nothing blasts.
    void OnUseBomb(int piece, std::function<void(bool blasted)> onEnd);
    // Refresh: drops the queue's first number; false while the queue moves.
    bool DropFirstNumber();
    // The bomb prop's blast around a piece on the board.
    void UseBombByFivePosition(int fiveCorner);
    // Revive: clears every piece within two rings of the frame.
    void UseBackLife();
    // A save point asked for from outside, such as a prop won mid-chain: at once between chains, at the end of the
    // chain that runs, or within a placement once the queue has moved on.
    void SaveSoon();
    // Plays the running chain to its end at once, with all that it does, for a save that cannot wait for it.
    void FinishChain();

    // The score of a merge of `count` pieces around its centre, and of a blast of `count` pieces: added to the
    // running game, and given back. A merge's score goes on to the score bands, a blast's does not.
    int ComputeTotalScoreByFiveCornerNeighborsLists(int fiveCornerNeighborsListsCount, int seriesHitTimes);
    int ComputeTotalScoreByBomb(int fiveCornerNeighborsListsCount);
    int ComputeTotalScoreByBombFromProperty(int count) { return ComputeTotalScoreByBomb(count); }
    // One floating score at each position.
    void ShowScoreEffectByFiveCornerNeighborsLists(const std::vector<Vector3>& positions, int seriesHitTimes);
    void ShowScoreEffectByBomb(const std::vector<Vector3>& positions);
    void ShowScoreEffectByBombFromProperty(const std::vector<Vector3>& positions) { ShowScoreEffectByBomb(positions); }

    // What the view and the tests read.
    const TGridsManager& Layout() const { return layout_; }
    const std::vector<BoardPiece>& Pieces() const { return allFiveCorners; }
    const BoardPiece* Find(int piece) const;
    const std::map<int, std::vector<int>>& ByNumber() const { return numberToFiveCornerList; }
    Vector3 FramePosition() const;
    Vector3 FrameTarget() const { return frameTo_; }
    const RandomManager& Queue() const { return queue_; }
    bool IsPressed() const { return clickedPlacedFrame; }
    std::optional<int> PreviewedCell() const { return previewCell_; }
    bool IsBusy() const { return !isCanNextClickBySeriesHit; }
    std::optional<int> PieceAt(Vector3 position) const;
    // Whether a free cell lies next to where the frame is going; without one no placement is left.
    bool HasFreeNeighbour() const;
    bool HasPendingSteps() const { return !steps_.empty(); }
    // The piece or cell next to the frame in a swipe direction.
    std::optional<int> PieceInDirection(int direction) const;
    std::optional<int> CellInDirection(int direction) const;

private:
    struct Step {
        double when;
        long order;
        std::function<void()> run;
    };

    int InstantiateFiveCornerPrefab(Vector3 position, int num);
    void SetNumber(int piece, int number);
    BoardPiece* Get(int piece);
    // Shows the preview in that cell, or hides it.
    void OnOrLeaveCurrentDragToCreateFiveCorner(std::optional<int> cell);
    // Sounds and moves the frame there.
    void ShowOrHidePlacedFrame(Vector3 position);

    void CheckSameNumberAround(int fiveCornerCenter, int number);
    void DepthCheckDistanceLoop(int fiveCornerCenter, int number);
    void Merge(int centre, const char* sound);
    void MoveFiveCornerAndDestroy(int fiveCorner, int fiveCornerCenter);
    // Grows the centre 0.6 s later, then checks on with its new number, or blasts when it is an 8.
    void ChangeCenterFiveCornerThenCheckNewNumber(int fiveCornerCenter);
    void GrowCentre(int centre, int newNumber);
    void ProduceBomb(Vector3 bombPosition);
    // Sounds and claims every piece closer than `radius`; gives the victims, whom the caller scores and removes.
    std::vector<int> Blast(Vector3 at, float radius);
    std::vector<Vector3> PositionsOf(const std::vector<int>& pieces) const;
    void DestroyNeighborsByBomb(const std::vector<int>& neighbors);
    void DestroyNeighborsByBackLife(const std::vector<int>& neighbors);
    void EndOfEffects();
    bool IsGameOver();
    int DrawNumber() const;
    bool AdvanceQueue();
    void After(double seconds, std::function<void()> run);

    TGridsManager layout_;
    const ScoreTable& scores_;
    Draw draw_;
    CurrentGamingData& game_;
    BoardEvents& events_;

    double now_ = 0;
    long nextOrder_ = 0;
    std::vector<Step> steps_;

    std::vector<BoardPiece> allFiveCorners;  // Registry order.
    std::map<int, std::vector<int>> numberToFiveCornerList;
    int nextId_ = 1;

    RandomManager queue_;
    Vector3 frameFrom_;
    Vector3 frameTo_;
    double frameMoveStart_ = -10;

    bool clickedPlacedFrame = false;  // A press is held.
    std::optional<int> previewCell_;
    std::optional<int> currentBackGrid;  // Of the latest preview, and so of the last placement.
    std::optional<int> newFiveCorner;
    Vector3 newFiveCornerPosition;
    int currentGameNumber = 0;

    std::vector<int> claimed_;  // Pieces that a timed step removes.

    bool placing_ = false;      // Within a release's placement.
    bool savePending_ = false;  // Asked for within a placement or a chain; it comes at their end.

    int syncSeriesHitTimes = 0;
    int currentSeriesHitTimes = 0;
    bool isCanNextClickBySeriesHit = true;
    std::vector<int> depthCheckNeighbors;
    int depthCheckCenter = 0;
};

}  // namespace helvon::brisko
