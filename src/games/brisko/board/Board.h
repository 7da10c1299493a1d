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
    static constexpr float kNeighbourDistance = 1.1F;
    static constexpr double kMergeTime = 0.6;
    static constexpr double kBlastTime = 1.0;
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

    // The gesture.
    void Press();
    void PreviewCell(int cell);
    void HidePreview();
    void Swipe(int direction);
    void Release();

    // The props. Each is the board's half only: arming, stock and uses are the caller's.
    void Hammer(int piece);
    // Removes the last placed piece when the frame stands on it; says whether it did.
    bool HammerOnFrame();
    bool HasLastPlacedPiece() const { return newPiece_ && Find(*newPiece_); }
    // Shows the bomb look now and blasts 0.5 s later. `onEnd` ends the half second in every case: with true once the
    // blast has claimed its victims, with false when the piece has left the board meanwhile (or was never on it) and
    // nothing blasts.
    void BombProp(int piece, std::function<void(bool blasted)> onEnd);
    // Refresh: drops the queue's first number; false while the queue moves.
    bool DropFirstNumber();
    // Revive: clears every piece within two rings of the frame.
    void ClearAroundFrame();
    // A save point asked for from outside, such as a prop won mid-chain: at once between chains, at the end of the
    // chain that runs, or within a placement once the queue has moved on.
    void SaveSoon();
    // Plays the running chain to its end at once, with all that it does, for a save that cannot wait for it.
    void FinishChain();

    // What the view and the tests read.
    const TGridsManager& Layout() const { return layout_; }
    const std::vector<BoardPiece>& Pieces() const { return pieces_; }
    const BoardPiece* Find(int piece) const;
    const std::map<int, std::vector<int>>& ByNumber() const { return byNumber_; }
    Vector3 FramePosition() const;
    Vector3 FrameTarget() const { return frameTo_; }
    const RandomManager& Queue() const { return queue_; }
    bool IsPressed() const { return pressed_; }
    std::optional<int> PreviewedCell() const { return previewCell_; }
    bool IsBusy() const { return !idle_; }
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

    int AddPiece(Vector3 position, int number);
    void RemovePiece(int piece);
    void SetNumber(int piece, int number);
    BoardPiece* Get(int piece);

    void CheckSameNumberAround(int centre, int number);
    void SearchCluster(int from, int number);
    void Merge(int centre, const char* sound);
    void GrowCentre(int centre, int newNumber);
    void Blast(Vector3 at, float radius);
    void EndOfEffects();
    bool IsGameOver();
    void MoveFrame(Vector3 to);
    int DrawNumber() const;
    void After(double seconds, std::function<void()> run);

    TGridsManager layout_;
    const ScoreTable& scores_;
    Draw draw_;
    CurrentGamingData& game_;
    BoardEvents& events_;

    double now_ = 0;
    long nextOrder_ = 0;
    std::vector<Step> steps_;

    std::vector<BoardPiece> pieces_;  // Registry order.
    std::map<int, std::vector<int>> byNumber_;
    int nextId_ = 1;

    RandomManager queue_;
    Vector3 frameFrom_;
    Vector3 frameTo_;
    double frameMoveStart_ = -10;

    bool pressed_ = false;
    std::optional<int> previewCell_;
    std::optional<int> lastCell_;  // Of the latest preview, and so of the last placement.
    std::optional<int> newPiece_;
    Vector3 newPiecePosition_;

    std::vector<int> claimed_;  // Pieces that a timed step removes.

    bool placing_ = false;      // Within a release's placement.
    bool savePending_ = false;  // Asked for within a placement or a chain; it comes at their end.

    int syncSeriesHitTimes_ = 0;
    int currentSeriesHitTimes_ = 0;
    bool idle_ = true;
    std::vector<int> cluster_;
    int clusterCentre_ = 0;
};

}  // namespace helvon::brisko
