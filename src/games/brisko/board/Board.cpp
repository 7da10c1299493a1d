/*
 * Runs a number-merging board on its own clock: effects are booked with After and run by Advance
 * in order of time. A turn goes from a press on the frame through a previewed cell to the release,
 * which places the queue's first number there. Connected pieces of that number merge into the new
 * one, which grows by one and is checked again until nothing joins it or it reaches 8 and
 * explodes. While such a chain runs, `isCanNextClickBySeriesHit` is false and nothing can be
 * placed. Pieces on their way out stay on the board but are listed in `claimed_`.
 */
#include "games/brisko/board/Board.h"

#include <algorithm>
#include <utility>

#include "games/brisko/board/BoardEvents.h"
#include "games/brisko/board/SwipeDirection.h"
#include "games/brisko/records/CurrentGamingData.h"
#include "games/brisko/tables/ScoreTable.h"

namespace helvon::brisko {
namespace {

constexpr float kSamePlace = 1e-5F;
// The revive clears the frame's cell and the two rings around it.
constexpr float kReviveRadius = 2 * Board::neighborDistance;

// The default easing of the moves: quick at first, gentle at the end.
float EaseOut(float t) {
    // Half the time covers three quarters of the way: 1 − 0.5 × 0.5 = 0.75.
    return 1 - (1 - t) * (1 - t);
}

}  // namespace

Board::Board(TGridsManager layout, const ScoreTable& scores, Draw draw, CurrentGamingData& game, BoardEvents& events)
    : layout_(std::move(layout)), scores_(scores), draw_(std::move(draw)), game_(game), events_(events) {
    if (!layout_.allGrids.empty()) frameFrom_ = frameTo_ = layout_.allGrids[static_cast<size_t>(layout_.gridInCenter)];
}

Board::~Board() = default;

void Board::StartNew() {
    InstantiateFiveCornerPrefab(layout_.allGrids.at(static_cast<size_t>(layout_.gridInCenter)), DrawNumber());
    queue_.RandomCreateAllNumber([this] { return DrawNumber(); });
}

void Board::Restore(const BoardSnapshot& snapshot) {
    allFiveCorners.clear();
    numberToFiveCornerList.clear();
    // The pieces get fresh ids here; those in the snapshot are not taken over.
    for (const BoardPiece& piece : snapshot.pieces) InstantiateFiveCornerPrefab(piece.position, piece.number);
    frameFrom_ = frameTo_ = snapshot.frame;
    queue_.Set(snapshot.queue);
}

BoardSnapshot Board::Snapshot() const {
    // The frame is kept where it is going: a save during its move would bring it back between two cells.
    BoardSnapshot snapshot{{}, frameTo_, queue_.Numbers()};
    // Claimed pieces are left out: their merge or blast is already decided, and the step that
    // would remove them is not part of the snapshot.
    for (const BoardPiece& piece : allFiveCorners)
        if (std::ranges::find(claimed_, piece.id) == claimed_.end()) snapshot.pieces.push_back(piece);
    return snapshot;
}

// Steps booked by a running step are also run if they fall within the span. Advancing by 1 with a
// step at 0.3 that books another 0.3 later runs both, the second at 0.6.
void Board::Advance(double seconds) {
    const double until = now_ + seconds;
    while (true) {
        const auto due = std::ranges::min_element(steps_, [](const Step& a, const Step& b) {
            // Steps due at the same time run in the order they were booked; a merge relies on
            // this.
            return a.when != b.when ? a.when < b.when : a.order < b.order;
        });
        if (due == steps_.end() || due->when > until) break;
        now_ = std::max(now_, due->when);
        // Taken out of the list before it runs, because the step may book others, and growing the
        // list would invalidate `due`.
        const std::function<void()> run = std::move(due->run);
        steps_.erase(due);
        run();
    }
    now_ = until;
}

// Inside a step, `now_` is the time that step was due, so delays add up exactly however coarse the
// calls to Advance are.
void Board::After(double seconds, std::function<void()> run) {
    steps_.push_back({now_ + seconds, nextOrder_++, std::move(run)});
}

const BoardPiece* Board::Find(int piece) const {
    const auto found = std::ranges::find(allFiveCorners, piece, &BoardPiece::id);
    return found == allFiveCorners.end() ? nullptr : &*found;
}

// The pointer reaches into `allFiveCorners`, so it must not be kept across adding or removing a
// piece.
BoardPiece* Board::Get(int piece) {
    return const_cast<BoardPiece*>(std::as_const(*this).Find(piece));
}

// A piece is held in two places, the list of pieces and the list of ids under its number, which
// must change together.
int Board::InstantiateFiveCornerPrefab(Vector3 position, int number) {
    const int id = nextId_++;
    allFiveCorners.push_back({id, number, position});
    numberToFiveCornerList[number].push_back(id);
    events_.PieceAdded(id, number, position);
    return id;
}

void Board::DestroyFiveCornersByList(const std::vector<int>& fiveCorners) {
    for (const int piece : fiveCorners) {
        const BoardPiece* found = Find(piece);
        if (!found) continue;  // Another removal came first.
        // The number is read before the piece is erased, as `found` no longer points at it
        // afterwards.
        if (auto list = numberToFiveCornerList.find(found->number); list != numberToFiveCornerList.end())
            std::erase(list->second, piece);
        std::erase_if(allFiveCorners, [piece](const BoardPiece& p) { return p.id == piece; });
        if (newFiveCorner == piece) newFiveCorner.reset();
        std::erase(claimed_, piece);
        events_.PieceRemoved(piece);
    }
}

// Moves the id to the list of its new number, or the search for neighbours would still find it
// under the old one. A number outside 1 to 8 is ignored.
void Board::SetNumber(int piece, int number) {
    BoardPiece* found = Get(piece);
    if (!found || number < 1 || number > 8) return;
    if (auto list = numberToFiveCornerList.find(found->number); list != numberToFiveCornerList.end())
        std::erase(list->second, piece);
    found->number = number;
    numberToFiveCornerList[number].push_back(piece);
    events_.PieceChanged(piece, number);
}

int Board::DrawNumber() const {
    return draw_(game_.currentScore);
}

Vector3 Board::FramePosition() const {
    const double t = (now_ - frameMoveStart_) / kFrameMoveTime;
    if (t >= 1) return frameTo_;
    return frameFrom_ + (frameTo_ - frameFrom_) * EaseOut(static_cast<float>(std::max(t, 0.0)));
}

void Board::ShowOrHidePlacedFrame(Vector3 position) {
    events_.Sound("select");
    // Starts from where the frame is now, so a new target during a move causes no jump. This must
    // be worked out before the target and start time change.
    frameFrom_ = FramePosition();
    frameTo_ = position;
    frameMoveStart_ = now_;
    events_.FrameMoving(position, kFrameMoveTime);
}

std::optional<int> Board::PieceAt(Vector3 position) const {
    for (const BoardPiece& piece : allFiveCorners)
        if (Distance(piece.position, position) < 0.01F) return piece.id;
    return std::nullopt;
}

// Measured from where the frame is going, not from where it is drawn; the frame's own cell is left
// out by the lower bound.
bool Board::HasFreeNeighbour() const {
    for (const Vector3 cell : layout_.allGrids) {
        const float distance = Distance(cell, frameTo_);
        if (distance > kSamePlace && distance <= neighborDistance && !PieceAt(cell)) return true;
    }
    return false;
}

void Board::OnPlacedFrameClick() {
    clickedPlacedFrame = true;
}

bool Board::JudgeIsValidToPlaceCurrentDragToCreateFiveCorner(int cell) const {
    return clickedPlacedFrame && cell >= 0 && cell < static_cast<int>(layout_.allGrids.size()) &&
           Distance(layout_.allGrids[static_cast<size_t>(cell)], FramePosition()) <= neighborDistance;
}

bool Board::JudgeIsValidToPlaceFiveCorner() const {
    return clickedPlacedFrame && previewCell_.has_value();
}

void Board::OnEnterGrid(int cell) {
    if (!JudgeIsValidToPlaceCurrentDragToCreateFiveCorner(cell)) return;
    // A piece covers its cell, so the pointer never previews there; the board keeps that promise itself.
    if (PieceAt(layout_.allGrids[static_cast<size_t>(cell)])) return;
    OnOrLeaveCurrentDragToCreateFiveCorner(cell);
}

void Board::OnEnterPlacedFrame() {
    if (previewCell_) OnOrLeaveCurrentDragToCreateFiveCorner(std::nullopt);
}

void Board::OnOrLeaveCurrentDragToCreateFiveCorner(std::optional<int> cell) {
    previewCell_ = cell;
    // Leaving a cell keeps the last one here, because IsGameOver needs its class after the preview
    // has been cleared.
    if (cell) currentBackGrid = cell;
    events_.PreviewChanged();
}

std::optional<int> Board::PieceInDirection(int direction) const {
    const Vector3 frame = FramePosition();
    std::optional<int> found;
    for (const BoardPiece& piece : allFiveCorners) {
        const Vector3 offset = piece.position - frame;
        if (offset.Magnitude() <= neighborDistance && DirectionOf(offset.XY()) == direction) found = piece.id;
    }
    return found;
}

std::optional<int> Board::CellInDirection(int direction) const {
    const Vector3 frame = FramePosition();
    std::optional<int> found;
    for (size_t cell = 0; cell < layout_.allGrids.size(); ++cell) {
        const Vector3 offset = layout_.allGrids[cell] - frame;
        if (offset.Magnitude() <= neighborDistance && DirectionOf(offset.XY()) == direction)
            found = static_cast<int>(cell);
    }
    return found;
}

// Direction 0 drops the preview and 1 to 6 choose a neighbour. A direction that holds a piece
// leaves the current preview as it was.
void Board::Swipe(int direction) {
    if (!clickedPlacedFrame) return;
    if (direction == 0) return OnEnterPlacedFrame();
    if (direction < 1 || direction > 6 || PieceInDirection(direction)) return;
    if (const auto cell = CellInDirection(direction)) OnEnterGrid(*cell);
}

void Board::OnPlacedFrameUp() {
    // A release while the queue moves or a chain runs places nothing, yet the press and the
    // preview are still cleared below.
    if (JudgeIsValidToPlaceFiveCorner() && queue_.isCanRandomGoMove && isCanNextClickBySeriesHit) {
        const Vector3 position = layout_.allGrids[static_cast<size_t>(*previewCell_)];
        const int piece = InstantiateFiveCornerPrefab(position, queue_.currentFirstNumber);
        newFiveCorner = piece;
        newFiveCornerPosition = position;
        currentGameNumber = queue_.currentFirstNumber;
        ShowOrHidePlacedFrame(position);
        // A placement whose effects end at once saves once the queue has moved on, never with the number just
        // placed still first in it.
        placing_ = true;
        CheckSameNumberAround(piece, currentGameNumber);
        AdvanceQueue();
        placing_ = false;
        // If a merge has begun, the flag is false here and the chain's end does the saving.
        if (isCanNextClickBySeriesHit && std::exchange(savePending_, false)) events_.SavePoint();
    }
    previewCell_.reset();
    clickedPlacedFrame = false;
    events_.PreviewChanged();
}

// Collects in `depthCheckNeighbors` the pieces of this number linked to the centre through one
// another, without the centre itself. With three 2s in a row and the new one at an end, both
// others are found, though the far one does not touch it.
void Board::DepthCheckDistanceLoop(int fiveCornerCenter, int number) {
    const BoardPiece* origin = Find(fiveCornerCenter);
    const auto list = numberToFiveCornerList.find(number);
    if (!origin || list == numberToFiveCornerList.end()) return;
    const Vector3 at = origin->position;
    std::vector<int> candidates;
    for (const int id : list->second) {
        const BoardPiece* piece = Find(id);
        if (piece && id != depthCheckCenter && Distance(piece->position, at) <= neighborDistance &&
            std::ranges::find(depthCheckNeighbors, id) == depthCheckNeighbors.end())
            candidates.push_back(id);
    }
    for (const int id : candidates) {
        // The search from an earlier candidate may have reached this one already.
        if (std::ranges::find(depthCheckNeighbors, id) != depthCheckNeighbors.end()) continue;
        depthCheckNeighbors.push_back(id);
        DepthCheckDistanceLoop(id, number);
    }
}

void Board::CheckSameNumberAround(int fiveCornerCenter, int number) {
    // Closed before the search; EndOfEffects or the bomb in GrowCentre opens it again.
    isCanNextClickBySeriesHit = false;
    depthCheckNeighbors.clear();
    depthCheckCenter = fiveCornerCenter;
    DepthCheckDistanceLoop(fiveCornerCenter, number);
    // The first merge needs two others, so three pieces in all; once a chain runs, a single
    // neighbour is enough.
    const size_t needed = syncSeriesHitTimes == 0 ? 2 : 1;
    if (depthCheckNeighbors.size() >= needed)
        return Merge(fiveCornerCenter, syncSeriesHitTimes == 0 ? "hebing" : "lianxu");
    if (syncSeriesHitTimes > 0) {
        if (currentSeriesHitTimes == 3) events_.Sound("great");
        if (currentSeriesHitTimes == 4) events_.Sound("perfect");
        if (currentSeriesHitTimes >= 5) events_.Sound("unbelievable");
        events_.ChainEnded(syncSeriesHitTimes);
    }
    EndOfEffects();
}

// `size` leaves the centre out while `positions` includes it: three pieces merging score as 2 and
// can show three floating numbers.
void Board::Merge(int centre, const char* sound) {
    const int size = static_cast<int>(depthCheckNeighbors.size());
    std::vector<Vector3> positions = PositionsOf(depthCheckNeighbors);
    positions.push_back(Find(centre)->position);
    for (const int id : depthCheckNeighbors) MoveFiveCornerAndDestroy(id, centre);
    events_.Sound(sound);
    // Booked after the removals and with the same delay, so the merged pieces are gone when the
    // centre grows.
    ChangeCenterFiveCornerThenCheckNewNumber(centre);
    // The call above may have raised the series count, so the score must come after it to count
    // this merge.
    ComputeTotalScoreByFiveCornerNeighborsLists(size, currentSeriesHitTimes);
    ShowScoreEffectByFiveCornerNeighborsLists(positions, currentSeriesHitTimes);
}

void Board::MoveFiveCornerAndDestroy(int fiveCorner, int fiveCornerCenter) {
    // The merging piece stays on the board until the step below removes it, which also drops its
    // claim.
    events_.PieceMerging(fiveCorner, Find(fiveCornerCenter)->position, clearFiveCornerTime);
    claimed_.push_back(fiveCorner);
    After(clearFiveCornerTime, [this, fiveCorner] { DestroyFiveCornersByList({fiveCorner}); });
}

void Board::ChangeCenterFiveCornerThenCheckNewNumber(int fiveCornerCenter) {
    const int newNumber = Find(fiveCornerCenter)->number + 1;
    // Two 7s joining a third make an 8, which explodes instead of carrying on, so that merge does
    // not raise the count.
    if (newNumber <= 7) ++currentSeriesHitTimes;
    After(clearFiveCornerTime, [this, fiveCornerCenter, newNumber] { GrowCentre(fiveCornerCenter, newNumber); });
}

void Board::GrowCentre(int centre, int newNumber) {
    if (!Find(centre)) {
        // A prop took the centre during its merge: the chain ends there.
        return EndOfEffects();
    }
    SetNumber(centre, newNumber);
    // The pieces that merged were removed just before this step, so the checks below never see them.
    if (newNumber == 8) {
        // The centre lies within its own blast, so the 8 is removed with its neighbours.
        ProduceBomb(Find(centre)->position);
        syncSeriesHitTimes = currentSeriesHitTimes = 0;
        isCanNextClickBySeriesHit = true;
        // A bomb's blast is no save point, unless it ends the game, which is kept lost at once, or a save waits.
        if (IsGameOver() || savePending_) SaveSoon();
        return;
    }
    // At least 1 from here on, which makes the next check accept a single neighbour.
    syncSeriesHitTimes = currentSeriesHitTimes;
    CheckSameNumberAround(centre, newNumber);
}

int Board::ComputeTotalScoreByFiveCornerNeighborsLists(int fiveCornerNeighborsListsCount, int seriesHitTimes) {
    const int points = scores_.MergePoints(fiveCornerNeighborsListsCount, seriesHitTimes);
    events_.Scored(points);
    // The score is read after Scored has been raised, so it includes whatever that event's
    // receiver has added.
    events_.MergeScored(game_.currentScore);
    return points;
}

void Board::ShowScoreEffectByFiveCornerNeighborsLists(const std::vector<Vector3>& positions, int seriesHitTimes) {
    if (const int each = scores_.MergePiecePoints(seriesHitTimes); each != 0)
        for (const Vector3 at : positions) events_.FloatingScore(at, each);
}

int Board::ComputeTotalScoreByBomb(int fiveCornerNeighborsListsCount) {
    const int points = scores_.BlastPoints(fiveCornerNeighborsListsCount);
    events_.Scored(points);
    return points;
}

void Board::ShowScoreEffectByBomb(const std::vector<Vector3>& positions) {
    if (const int each = scores_.BlastPiecePoints(); each != 0)
        for (const Vector3 at : positions) events_.FloatingScore(at, each);
}

// Points are counted when the blast begins, while the pieces leave the board only after the
// effect.
void Board::ProduceBomb(Vector3 bombPosition) {
    const std::vector<int> victims = Blast(bombPosition, neighborDistance);
    ComputeTotalScoreByBomb(static_cast<int>(victims.size()));
    ShowScoreEffectByBomb(PositionsOf(victims));
    DestroyNeighborsByBomb(victims);
}

std::vector<Vector3> Board::PositionsOf(const std::vector<int>& pieces) const {
    std::vector<Vector3> positions;
    // Each id must still be on the board, so callers ask for positions before any removal.
    for (const int id : pieces) positions.push_back(Find(id)->position);
    return positions;
}

// Picks and claims the pieces nearer than `radius`, but removes none: the caller books that with
// its own delay.
std::vector<int> Board::Blast(Vector3 at, float radius) {
    std::vector<int> victims;
    for (const BoardPiece& piece : allFiveCorners)
        if (Distance(piece.position, at) < radius) victims.push_back(piece.id);
    events_.Sound("bomb");
    claimed_.insert(claimed_.end(), victims.begin(), victims.end());
    return victims;
}

void Board::DestroyNeighborsByBomb(const std::vector<int>& neighbors) {
    // The list is captured by value, as the caller's own is gone when the step runs.
    After(bombEffectTime, [this, neighbors] { DestroyFiveCornersByList(neighbors); });
}

void Board::DestroyNeighborsByBackLife(const std::vector<int>& neighbors) {
    After(backLifeEffectTime, [this, neighbors] { DestroyFiveCornersByList(neighbors); });
}

// The order matters: SaveSoon holds a save back while the flag is false, and a lost game must be
// marked before it is saved.
void Board::EndOfEffects() {
    syncSeriesHitTimes = currentSeriesHitTimes = 0;
    isCanNextClickBySeriesHit = true;
    IsGameOver();
    SaveSoon();
}

void Board::SaveSoon() {
    // A save held back during a placement is made by OnPlacedFrameUp; one held back by a running
    // chain waits for the chain's end.
    savePending_ = placing_ || !isCanNextClickBySeriesHit;
    if (!savePending_) events_.SavePoint();
}

// Jumps the clock from step to step until the chain is over, without waiting for real time. Steps
// due later than that stay booked.
void Board::FinishChain() {
    while (!isCanNextClickBySeriesHit) {
        // Ties need no care here, since Advance runs the steps of one moment in their booked
        // order.
        const auto next = std::ranges::min_element(steps_, {}, &Step::when);
        if (next == steps_.end()) break;
        Advance(std::max(0.0, next->when - now_));
    }
}

// Counts the pieces around the last placed position, including the one on it. A full inner cell
// therefore gives 7, itself and six neighbours; a corner is full at 4 and an edge at 5.
bool Board::IsGameOver() {
    int around = 0;
    for (const BoardPiece& piece : allFiveCorners)
        if (Distance(piece.position, newFiveCornerPosition) < neighborDistance) ++around;
    const CellClass kind = currentBackGrid ? layout_.ClassOf(*currentBackGrid) : CellClass::Inner;
    const bool over =
        (kind == CellClass::Corner && around > 3) || (kind == CellClass::Edge && around > 4) || around >= 7;
    if (over) {
        game_.isGameOver = true;
        events_.GameOver();
    }
    return over;
}

// Removes the last placed piece, provided it is still there and the frame rests on it; during the
// frame's move towards it the answer can be false.
bool Board::DestroyFiveCornersByPlacedFramePostion() {
    if (!newFiveCorner) return false;
    const BoardPiece* piece = Find(*newFiveCorner);
    if (!piece || Distance(piece->position, FramePosition()) >= kSamePlace) return false;
    DestroyFiveCornersByList({piece->id});
    return true;
}

void Board::OnUseBomb(int piece, std::function<void(bool blasted)> onEnd) {
    if (!Find(piece)) {
        if (onEnd) onEnd(false);
        return;
    }
    events_.PieceShowsBomb(piece);
    // The step keeps the id and looks the piece up again, because a chain or another blast can
    // remove it during the delay.
    After(kBombLookTime, [this, piece, onEnd = std::move(onEnd)] {
        if (!Find(piece)) {
            // Gone meanwhile, merged away or blasted: the bomb goes with it, unspent.
            if (onEnd) onEnd(false);
            return;
        }
        UseBombByFivePosition(piece);
        if (onEnd) onEnd(true);
    });
}

void Board::UseBombByFivePosition(int fiveCorner) {
    // The piece must exist, which OnUseBomb has just checked; being at the blast's centre, it is
    // among the victims.
    const std::vector<int> victims = Blast(Find(fiveCorner)->position, neighborDistance);
    ComputeTotalScoreByBombFromProperty(static_cast<int>(victims.size()));
    ShowScoreEffectByBombFromProperty(PositionsOf(victims));
    DestroyNeighborsByBomb(victims);
}

bool Board::DropFirstNumber() {
    return AdvanceQueue();
}

bool Board::AdvanceQueue() {
    // When the queue refuses to move, nothing is booked or reported and the caller gets false.
    if (!queue_.MoveRandomFiveCorner([this] { return DrawNumber(); })) return false;
    After(RandomManager::moveTimeSpeed, [this] { queue_.OncompleteMove(); });
    events_.QueueAdvanced();
    return true;
}

void Board::UseBackLife() {
    // Centred on where the frame is at this moment, even between two cells.
    const std::vector<int> victims = Blast(FramePosition(), kReviveRadius);
    ComputeTotalScoreByBombFromProperty(static_cast<int>(victims.size()));
    ShowScoreEffectByBombFromProperty(PositionsOf(victims));
    DestroyNeighborsByBackLife(victims);
}

}  // namespace helvon::brisko
