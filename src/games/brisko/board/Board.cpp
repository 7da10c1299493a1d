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
constexpr float kReviveRadius = 2 * Board::kNeighbourDistance;

// The default easing of the moves: quick at first, gentle at the end.
float EaseOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

}  // namespace

Board::Board(TGridsManager layout, const ScoreTable& scores, Draw draw, CurrentGamingData& game, BoardEvents& events)
    : layout_(std::move(layout)), scores_(scores), draw_(std::move(draw)), game_(game), events_(events) {
    if (!layout_.cells.empty()) frameFrom_ = frameTo_ = layout_.cells[static_cast<size_t>(layout_.centre)];
}

Board::~Board() = default;

void Board::StartNew() {
    AddPiece(layout_.cells.at(static_cast<size_t>(layout_.centre)), DrawNumber());
    queue_.RandomCreateAllNumber([this] { return DrawNumber(); });
}

void Board::Restore(const BoardSnapshot& snapshot) {
    pieces_.clear();
    byNumber_.clear();
    for (const BoardPiece& piece : snapshot.pieces) AddPiece(piece.position, piece.number);
    frameFrom_ = frameTo_ = snapshot.frame;
    queue_.Set(snapshot.queue);
}

BoardSnapshot Board::Snapshot() const {
    // The frame is kept where it is going: a save during its move would bring it back between two cells.
    BoardSnapshot snapshot{{}, frameTo_, queue_.Numbers()};
    for (const BoardPiece& piece : pieces_)
        if (std::ranges::find(claimed_, piece.id) == claimed_.end()) snapshot.pieces.push_back(piece);
    return snapshot;
}

void Board::Advance(double seconds) {
    const double until = now_ + seconds;
    while (true) {
        const auto due = std::ranges::min_element(steps_, [](const Step& a, const Step& b) {
            return a.when != b.when ? a.when < b.when : a.order < b.order;
        });
        if (due == steps_.end() || due->when > until) break;
        now_ = std::max(now_, due->when);
        const std::function<void()> run = std::move(due->run);
        steps_.erase(due);
        run();
    }
    now_ = until;
}

void Board::After(double seconds, std::function<void()> run) {
    steps_.push_back({now_ + seconds, nextOrder_++, std::move(run)});
}

const BoardPiece* Board::Find(int piece) const {
    const auto found = std::ranges::find(pieces_, piece, &BoardPiece::id);
    return found == pieces_.end() ? nullptr : &*found;
}

BoardPiece* Board::Get(int piece) {
    return const_cast<BoardPiece*>(std::as_const(*this).Find(piece));
}

int Board::AddPiece(Vector3 position, int number) {
    const int id = nextId_++;
    pieces_.push_back({id, number, position});
    byNumber_[number].push_back(id);
    events_.PieceAdded(id, number, position);
    return id;
}

void Board::RemovePiece(int piece) {
    const BoardPiece* found = Find(piece);
    if (!found) return;  // Another removal came first.
    if (auto list = byNumber_.find(found->number); list != byNumber_.end()) std::erase(list->second, piece);
    std::erase_if(pieces_, [piece](const BoardPiece& p) { return p.id == piece; });
    if (newPiece_ == piece) newPiece_.reset();
    std::erase(claimed_, piece);
    events_.PieceRemoved(piece);
}

void Board::SetNumber(int piece, int number) {
    BoardPiece* found = Get(piece);
    if (!found || number < 1 || number > 8) return;
    if (auto list = byNumber_.find(found->number); list != byNumber_.end()) std::erase(list->second, piece);
    found->number = number;
    byNumber_[number].push_back(piece);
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

void Board::MoveFrame(Vector3 to) {
    events_.Sound("select");
    frameFrom_ = FramePosition();
    frameTo_ = to;
    frameMoveStart_ = now_;
    events_.FrameMoving(to, kFrameMoveTime);
}

std::optional<int> Board::PieceAt(Vector3 position) const {
    for (const BoardPiece& piece : pieces_)
        if (Distance(piece.position, position) < 0.01F) return piece.id;
    return std::nullopt;
}

bool Board::HasFreeNeighbour() const {
    for (const Vector3 cell : layout_.cells) {
        const float distance = Distance(cell, frameTo_);
        if (distance > kSamePlace && distance <= kNeighbourDistance && !PieceAt(cell)) return true;
    }
    return false;
}

void Board::Press() {
    pressed_ = true;
}

void Board::PreviewCell(int cell) {
    if (!pressed_ || cell < 0 || cell >= static_cast<int>(layout_.cells.size())) return;
    const Vector3 position = layout_.cells[static_cast<size_t>(cell)];
    if (Distance(position, FramePosition()) > kNeighbourDistance) return;
    // A piece covers its cell, so the pointer never previews there; the board keeps that promise itself.
    if (PieceAt(position)) return;
    previewCell_ = cell;
    lastCell_ = cell;
    events_.PreviewChanged();
}

void Board::HidePreview() {
    if (!previewCell_) return;
    previewCell_.reset();
    events_.PreviewChanged();
}

std::optional<int> Board::PieceInDirection(int direction) const {
    const Vector3 frame = FramePosition();
    std::optional<int> found;
    for (const BoardPiece& piece : pieces_) {
        const Vector3 offset = piece.position - frame;
        if (offset.Magnitude() <= kNeighbourDistance && DirectionOf(offset.XY()) == direction) found = piece.id;
    }
    return found;
}

std::optional<int> Board::CellInDirection(int direction) const {
    const Vector3 frame = FramePosition();
    std::optional<int> found;
    for (size_t cell = 0; cell < layout_.cells.size(); ++cell) {
        const Vector3 offset = layout_.cells[cell] - frame;
        if (offset.Magnitude() <= kNeighbourDistance && DirectionOf(offset.XY()) == direction)
            found = static_cast<int>(cell);
    }
    return found;
}

void Board::Swipe(int direction) {
    if (!pressed_) return;
    if (direction == 0) return HidePreview();
    if (direction < 1 || direction > 6 || PieceInDirection(direction)) return;
    if (const auto cell = CellInDirection(direction)) PreviewCell(*cell);
}

void Board::Release() {
    if (pressed_ && previewCell_ && !queue_.IsMoving(now_) && idle_) {
        const Vector3 position = layout_.cells[static_cast<size_t>(*previewCell_)];
        const int number = queue_.First();
        const int piece = AddPiece(position, number);
        newPiece_ = piece;
        newPiecePosition_ = position;
        MoveFrame(position);
        // A placement whose effects end at once saves once the queue has moved on, never with the number just
        // placed still first in it.
        placing_ = true;
        CheckSameNumberAround(piece, number);
        if (queue_.MoveRandomFiveCorner(now_, [this] { return DrawNumber(); })) events_.QueueAdvanced();
        placing_ = false;
        if (idle_ && std::exchange(savePending_, false)) events_.SavePoint();
    }
    previewCell_.reset();
    pressed_ = false;
    events_.PreviewChanged();
}

void Board::SearchCluster(int from, int number) {
    const BoardPiece* origin = Find(from);
    const auto list = byNumber_.find(number);
    if (!origin || list == byNumber_.end()) return;
    const Vector3 at = origin->position;
    std::vector<int> candidates;
    for (const int id : list->second) {
        const BoardPiece* piece = Find(id);
        if (piece && id != clusterCentre_ && Distance(piece->position, at) <= kNeighbourDistance &&
            std::ranges::find(cluster_, id) == cluster_.end())
            candidates.push_back(id);
    }
    for (const int id : candidates) {
        if (std::ranges::find(cluster_, id) != cluster_.end()) continue;
        cluster_.push_back(id);
        SearchCluster(id, number);
    }
}

void Board::CheckSameNumberAround(int centre, int number) {
    idle_ = false;
    cluster_.clear();
    clusterCentre_ = centre;
    SearchCluster(centre, number);
    const size_t needed = syncSeriesHitTimes_ == 0 ? 2 : 1;
    if (cluster_.size() >= needed) return Merge(centre, syncSeriesHitTimes_ == 0 ? "hebing" : "lianxu");
    if (syncSeriesHitTimes_ > 0) {
        if (currentSeriesHitTimes_ == 3) events_.Sound("great");
        if (currentSeriesHitTimes_ == 4) events_.Sound("perfect");
        if (currentSeriesHitTimes_ >= 5) events_.Sound("unbelievable");
        events_.ChainEnded(syncSeriesHitTimes_);
    }
    EndOfEffects();
}

void Board::Merge(int centre, const char* sound) {
    const BoardPiece* centrePiece = Find(centre);
    const Vector3 target = centrePiece->position;
    const int size = static_cast<int>(cluster_.size());
    std::vector<Vector3> positions;
    for (const int id : cluster_) {
        const BoardPiece* piece = Find(id);
        positions.push_back(piece->position);
        events_.PieceMerging(id, target, kMergeTime);
        claimed_.push_back(id);
        After(kMergeTime, [this, id] { RemovePiece(id); });
    }
    positions.push_back(target);
    events_.Sound(sound);

    const int newNumber = centrePiece->number + 1;
    if (newNumber <= 7) ++currentSeriesHitTimes_;
    After(kMergeTime, [this, centre, newNumber] { GrowCentre(centre, newNumber); });

    events_.Scored(scores_.MergePoints(size, currentSeriesHitTimes_));
    events_.MergeScored(game_.currentScore);
    if (const int each = scores_.MergePiecePoints(currentSeriesHitTimes_); each != 0)
        for (const Vector3 at : positions) events_.FloatingScore(at, each);
}

void Board::GrowCentre(int centre, int newNumber) {
    if (!Find(centre)) {
        // A prop took the centre during its merge: the chain ends there.
        return EndOfEffects();
    }
    SetNumber(centre, newNumber);
    // The pieces that merged were removed just before this step, so the checks below never see them.
    if (newNumber == 8) {
        Blast(Find(centre)->position, kNeighbourDistance);
        syncSeriesHitTimes_ = currentSeriesHitTimes_ = 0;
        idle_ = true;
        // A bomb's blast is no save point, unless it ends the game, which is kept lost at once, or a save waits.
        if (IsGameOver() || savePending_) SaveSoon();
        return;
    }
    syncSeriesHitTimes_ = currentSeriesHitTimes_;
    CheckSameNumberAround(centre, newNumber);
}

void Board::Blast(Vector3 at, float radius) {
    std::vector<int> victims;
    for (const BoardPiece& piece : pieces_)
        if (Distance(piece.position, at) < radius) victims.push_back(piece.id);
    events_.Sound("bomb");
    events_.Scored(scores_.BlastPoints(static_cast<int>(victims.size())));
    if (const int each = scores_.BlastPiecePoints(); each != 0)
        for (const int id : victims) events_.FloatingScore(Find(id)->position, each);
    claimed_.insert(claimed_.end(), victims.begin(), victims.end());
    After(kBlastTime, [this, victims] {
        for (const int id : victims) RemovePiece(id);
    });
}

void Board::EndOfEffects() {
    syncSeriesHitTimes_ = currentSeriesHitTimes_ = 0;
    idle_ = true;
    IsGameOver();
    SaveSoon();
}

void Board::SaveSoon() {
    savePending_ = placing_ || !idle_;
    if (!savePending_) events_.SavePoint();
}

void Board::FinishChain() {
    while (!idle_) {
        const auto next = std::ranges::min_element(steps_, {}, &Step::when);
        if (next == steps_.end()) break;
        Advance(std::max(0.0, next->when - now_));
    }
}

bool Board::IsGameOver() {
    int around = 0;
    for (const BoardPiece& piece : pieces_)
        if (Distance(piece.position, newPiecePosition_) < kNeighbourDistance) ++around;
    const CellClass kind = lastCell_ ? layout_.ClassOf(*lastCell_) : CellClass::Inner;
    const bool over =
        (kind == CellClass::Corner && around > 3) || (kind == CellClass::Edge && around > 4) || around >= 7;
    if (over) {
        game_.isGameOver = true;
        events_.GameOver();
    }
    return over;
}

void Board::Hammer(int piece) {
    RemovePiece(piece);
}

bool Board::HammerOnFrame() {
    if (!newPiece_) return false;
    const BoardPiece* piece = Find(*newPiece_);
    if (!piece || Distance(piece->position, FramePosition()) >= kSamePlace) return false;
    RemovePiece(piece->id);
    return true;
}

void Board::BombProp(int piece, std::function<void(bool blasted)> onEnd) {
    if (!Find(piece)) {
        if (onEnd) onEnd(false);
        return;
    }
    events_.PieceShowsBomb(piece);
    After(kBombLookTime, [this, piece, onEnd = std::move(onEnd)] {
        const BoardPiece* target = Find(piece);
        if (!target) {
            // Gone meanwhile, merged away or blasted: the bomb goes with it, unspent.
            if (onEnd) onEnd(false);
            return;
        }
        Blast(target->position, kNeighbourDistance);
        if (onEnd) onEnd(true);
    });
}

bool Board::DropFirstNumber() {
    if (!queue_.MoveRandomFiveCorner(now_, [this] { return DrawNumber(); })) return false;
    events_.QueueAdvanced();
    return true;
}

void Board::ClearAroundFrame() {
    Blast(FramePosition(), kReviveRadius);
}

}  // namespace helvon::brisko
