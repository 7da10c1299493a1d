#include "games/brisko/game/TGameManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/world/tween/Tweens.h"
#include "games/brisko/game/BackGrid.h"
#include "games/brisko/game/FiveCorner.h"
#include "games/brisko/game/GameUIManager.h"
#include "games/brisko/game/PlacedFrame.h"
#include "games/brisko/game/PropertyManager.h"
#include "games/brisko/game/TGameEffectManager.h"
#include "games/brisko/game/TouchHandlerGameManager.h"
#include "games/brisko/game/TouchHandlerManager.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/records/KeepFileManager.h"
#include "games/brisko/sound/AudioSourceManager.h"

namespace helvon::brisko {
namespace {

TGameManager* theBoard = nullptr;

constexpr float kQueueMoveTime = static_cast<float>(RandomManager::moveTimeSpeed);
constexpr float kPraiseTime = 0.9F;

Vector3 Uniform(float scale) {
    return {scale, scale, scale};
}

}  // namespace

TGameManager* TGameManager::Instance() {
    return theBoard;
}

void TGameManager::OnCreate() {
    theBoard = this;
}

void TGameManager::OnDestroy() {
    if (theBoard == this) theBoard = nullptr;
    if (GlobalManager* hub = GlobalManager::Instance(); hub && board_ && hub->randomManager == &board_->Queue()) {
        hub->randomManager = nullptr;
        hub->tgridsManager = nullptr;
    }
}

void TGameManager::OnStart() {
    GlobalManager* hub = GlobalManager::Instance();
    if (!hub) throw std::runtime_error("The board scene needs the Brisko hub");
    CurrentGamingData& game = hub->Record().currentGamingData;
    const BriskoTables& tables = hub->Tables();
    board_ = std::make_unique<Board>(
        TGridsManager::Hexagon(rings), tables.scores,
        [&tables](int score) { return tables.rates.GetRandomNumberByCreateRateText(score); }, game, *this);

    const std::vector<Vector3>& layout = board_->Layout().allGrids;
    for (size_t cell = 0; cell < layout.size(); ++cell) {
        const Ref<SceneObject> made = cellPrefab->Instantiate(cells);
        made->SetActive(true);
        made->GetTransform().SetAnchoredPosition(Pixels(layout[cell]));
        if (const Ref<BackGrid> grid = made->GetComponent<BackGrid>()) grid->index = static_cast<int>(cell);
    }
    InitThis();

    // The restore comes before the queue's first display, so that the queue shows the saved numbers.
    if (!GlobalManager::Instance()->keepFileManager.GetIsValidKeepForGamingData() || !ReadKeepFileMethodForValid1())
        ReadKeepFileMethodForValid0();
    placedFrame->GetTransform().SetAnchoredPosition(Pixels(board_->FrameTarget()));
    PreviewChanged();
    ShowQueue();
    if (GameUIManager* screens = GameUIManager::Instance()) screens->GameStarted();
}

void TGameManager::InitThis() {
    RandomGoFirst = FiveCornerPrefab1;
    RandomGoSecond = FiveCornerPrefab2;
    RandomGoThird = FiveCornerPrefab3;
    pos1 = RandomGoFirst->GetTransform().AnchoredPosition();
    pos2 = RandomGoSecond->GetTransform().AnchoredPosition();
    pos3 = RandomGoThird->GetTransform().AnchoredPosition();
}

bool TGameManager::ReadKeepFileMethodForValid1() {
    CurrentGamingData game;
    BoardSnapshot saved;
    GlobalManager* hub = GlobalManager::Instance();
    if (!hub->keepFileManager.LoadRunningGame(game, saved)) return false;
    hub->InitGameDataForResume(game);
    board_->Restore(saved);
    return true;
}

void TGameManager::ReadKeepFileMethodForValid0() {
    board_->StartNew();
}

Board& TGameManager::GetBoard() {
    if (!board_) throw std::logic_error("The board has not started yet");
    return *board_;
}

void TGameManager::ClearCacheList() {
    // The board stays for the screens that still ask it something before the scene goes; it only stops.
    leaving_ = true;
}

void TGameManager::SaveBeforeLeaving() {
    if (!board_ || leaving_) return;
    board_->FinishChain();
    SaveGameDataInGaming();
}

void TGameManager::OnApplicationQuit() {
    // A close in a chain's middle keeps what the chain's end keeps, with the props and rewards won or spent within
    // it, as a close right after the chain would: its end saves, where a chain ends, and one that ends in a bomb saves
    // only what waits to be saved.
    if (board_ && !leaving_) board_->FinishChain();
}

void TGameManager::OnEnterGrid(int cell) {
    if (board_ && !leaving_) board_->OnEnterGrid(cell);  // Only while a press is held.
}

void TGameManager::OnUpdate() {
    if (!board_ || leaving_) return;
    board_->Advance(Time::DeltaTime());
    EndIfStuck();
}

void TGameManager::EndIfStuck() {
    // A prop can empty the frame's own cell, where nothing can be placed; with every neighbour taken the game would
    // wait for ever, so it ends as a full board does.
    CurrentGamingData& game = GlobalManager::Instance()->Record().currentGamingData;
    if (game.isGameOver || board_->IsBusy() || board_->HasPendingSteps() || board_->HasFreeNeighbour()) return;
    game.isGameOver = true;
    // Kept lost at once: a close now never brings back the board before it.
    SaveGameDataInGaming();
    GameOver();
}

Vector2 TGameManager::Pixels(Vector3 boardPosition) const {
    return boardPosition.XY() * cellPixels;
}

void TGameManager::MoveTo(const Ref<Transform>& what, Vector2 to, Vector3 scale, float seconds) {
    // The anchors stay, so the local position moves as the anchored one does.
    Tweens::Move(what, what->LocalPosition() + Vector3::From(to - what->AnchoredPosition(), 0), seconds);
    Tweens::Scale(what, scale, seconds);
}

void TGameManager::ShowLook(SceneObject& piece, int number) {
    if (const Ref<FiveCorner> look = piece.GetComponent<FiveCorner>()) look->UpdateFiveCornerAppearance(number);
}

void TGameManager::ShowQueue() {
    const std::array<Ref<SceneObject>, 3> roles{RandomGoFirst, RandomGoSecond, RandomGoThird};
    for (size_t role = 0; role < 3; ++role) ShowLook(*roles[role], board_->Queue().Numbers()[role]);
}

std::optional<int> TGameManager::PieceUnder(const Ref<SceneObject>& hit) const {
    for (Ref<Transform> step = hit ? Ref<Transform>(&hit->GetTransform()) : nullptr; step; step = step->Parent())
        for (const auto& [id, object] : pieceObjects_)
            if (object && &object->GetTransform() == step.Get()) return id;
    return std::nullopt;
}

bool TGameManager::IsFrame(const Ref<SceneObject>& hit) {
    for (Ref<Transform> step = hit ? Ref<Transform>(&hit->GetTransform()) : nullptr; step; step = step->Parent())
        if (step->GetComponent<PlacedFrame>()) return true;
    return false;
}

void TGameManager::OnPointerDown(const PointerEvent& event) {
    GlobalManager* hub = GlobalManager::Instance();
    GameUIManager* screens = GameUIManager::Instance();
    if (!board_ || leaving_ || !hub || !hub->IsStartOrPause || !screens) return;
    const std::optional<int> piece = PieceUnder(event.hit);
    // The frame covers the last placed piece: a press there plays the hammer on it when armed. Elsewhere an armed prop
    // takes the piece pressed, or is cancelled beside the pieces. Every press, wherever it lands, also starts the
    // gesture, as a swipe needs no contact with the frame.
    const bool onFrame = IsFrame(event.hit);
    PropertyManager* props = PropertyManager::Instance();
    if (props && onFrame && props->IsHammerClick && board_->HasLastPlacedPiece()) {
        props->HammerOnFrame();
    } else if (props && !onFrame && props->IsArmed()) {
        if (piece)
            props->UseOn(*piece);
        else
            screens->OnCancelHammerButtonClick();  // Beside the pieces the hammer is disarmed, the bomb stays armed.
    }
    if (hub->Record().currentGamingData.isGameOver) return;
    if (!touchHandlerManager || !touchHandlerGameManager) return;
    touchHandlerManager->StartTouch(event.pressPosition);
    touchHandlerGameManager->Press(*board_);
}

void TGameManager::OnDrag(const PointerEvent& event) {
    if (!board_ || !touchHandlerManager || !touchHandlerGameManager || !TouchHandlerManager::singleTouch()) return;
    touchHandlerGameManager->Point(*board_, touchHandlerManager->judueFinger(event.position));
}

void TGameManager::OnPointerUp(const PointerEvent& /*event*/) {
    if (touchHandlerManager) touchHandlerManager->EndTouch();
    if (board_ && touchHandlerGameManager) touchHandlerGameManager->Release(*board_);
}

void TGameManager::PieceAdded(int piece, int number, Vector3 at) {
    const Ref<SceneObject> made = fiveCornerPrefab->Instantiate(pieces);
    made->SetActive(true);
    made->GetTransform().SetAnchoredPosition(Pixels(at));
    made->GetTransform().SetLocalScale(Uniform(0.4F));
    ShowLook(*made, number);
    pieceObjects_[piece] = made;
    MoveTo(&made->GetTransform(), Pixels(at), Vector3::One(), 0.25F);
}

void TGameManager::PieceChanged(int piece, int number) {
    if (const auto found = pieceObjects_.find(piece); found != pieceObjects_.end() && found->second) {
        ShowLook(*found->second, number);
        Transform& place = found->second->GetTransform();
        place.SetLocalScale(Uniform(1.3F));
        MoveTo(&place, place.AnchoredPosition(), Vector3::One(), 0.3F);
    }
}

void TGameManager::PieceMerging(int piece, Vector3 to, double seconds) {
    if (const auto found = pieceObjects_.find(piece); found != pieceObjects_.end() && found->second)
        MoveTo(&found->second->GetTransform(), Pixels(to), Uniform(0.6F), static_cast<float>(seconds));
}

void TGameManager::PieceShowsBomb(int piece) {
    if (const auto found = pieceObjects_.find(piece); found != pieceObjects_.end() && found->second)
        if (const Ref<FiveCorner> look = found->second->GetComponent<FiveCorner>()) look->ShowWhichFiveCorner(2);
}

void TGameManager::PieceRemoved(int piece) {
    if (const auto found = pieceObjects_.find(piece); found != pieceObjects_.end()) {
        if (found->second) Destroy(found->second);
        pieceObjects_.erase(found);
    }
}

void TGameManager::FrameMoving(Vector3 to, double seconds) {
    if (const Ref<PlacedFrame> frame = placedFrame->GetComponent<PlacedFrame>()) frame->isShow = true;
    MoveTo(&placedFrame->GetTransform(), Pixels(to), Vector3::One(), static_cast<float>(seconds));
}

void TGameManager::PreviewChanged() {
    const std::optional<int> cell = board_->PreviewedCell();
    currentDragToCreateFiveCorner->SetActive(cell.has_value());
    if (!cell) return;
    ShowLook(*currentDragToCreateFiveCorner, board_->Queue().currentFirstNumber);
    currentDragToCreateFiveCorner->GetTransform().SetAnchoredPosition(
        Pixels(board_->Layout().allGrids[static_cast<size_t>(*cell)]));
}

void TGameManager::QueueAdvanced() {
    // The used display piece goes to the back and grows there; the others move up a slot.
    std::swap(RandomGoFirst, RandomGoSecond);
    std::swap(RandomGoSecond, RandomGoThird);
    MoveTo(&RandomGoFirst->GetTransform(), pos1, Uniform(scale1), kQueueMoveTime);
    MoveTo(&RandomGoSecond->GetTransform(), pos2, Uniform(scale2), kQueueMoveTime);
    Transform& last = RandomGoThird->GetTransform();
    last.SetAnchoredPosition(pos3);
    last.SetLocalScale(Uniform(0));
    MoveTo(&last, pos3, Uniform(scale3), kQueueMoveTime);
    ShowQueue();
}

void TGameManager::Sound(std::string_view name) {
    if (AudioSourceManager* speaker = AudioSourceManager::Instance()) speaker->PlayEffectByName(name);
}

void TGameManager::FloatingScore(Vector3 at, int points) {
    if (tgameEffectManager) tgameEffectManager->ShowScoreNumberEffects(Pixels(at), points);
}

void TGameManager::Scored(int points) {
    if (GameUIManager* screens = GameUIManager::Instance()) screens->UpdateCurrentScoreAndHistory(points);
}

void TGameManager::MergeScored(int score) {
    if (GameUIManager* screens = GameUIManager::Instance()) screens->ScoreReached(score);
}

void TGameManager::ChainEnded(int merges) {
    GameUIManager* screens = GameUIManager::Instance();
    const bool rewarded = screens && screens->ChainReached(merges);
    // The praise that the chain's sound plays, in words: over the board, or above the window of props won when the
    // chain opened one, where the window does not cover it.
    constexpr int kGreat = 3;
    constexpr int kPerfect = 4;
    if (merges < kGreat) return;
    const std::string word = merges > kPerfect ? "Unbelievable!" : merges == kPerfect ? "Perfect!" : "Great!";
    if (!tgameEffectManager) return;
    if (rewarded && praises)
        tgameEffectManager->Float(praiseEffect, praises, Vector2{}, word, kPraiseTime);
    else
        tgameEffectManager->Float(praiseEffect, pieces, Pixels(board_->FrameTarget()), word, kPraiseTime);
}

void TGameManager::GameOver() {
    if (GameUIManager* screens = GameUIManager::Instance()) screens->ShowGameOver();
}

void TGameManager::SavePoint() {
    SaveGameDataInGaming();
}

void TGameManager::SaveGameDataInGaming() {
    GlobalManager* hub = GlobalManager::Instance();
    if (!hub || !board_ || leaving_) return;
    // The record and the board are kept together, and never from a chain's middle: a prop or a reward within a chain
    // is kept with the chain's end. A kill before then brings back both as they were before the placement.
    if (board_->IsBusy()) return board_->SaveSoon();
    hub->SaveRecord();
    // A lost game that may still revive is kept as lost, to come back at its revive window; one without revives has
    // ended and is not resumed.
    const CurrentGamingData& game = hub->Record().currentGamingData;
    if (game.isGameOver && game.IsBuyBackLifeInGaming != 1 && game.nowBackLifeUseNumberCurrentLevel == 0)
        hub->keepFileManager.SaveIsValidKeepForGamingData(false);
    else
        hub->keepFileManager.SaveCurrentGamingData(game, board_->Snapshot());
}

REFLECT(TGameManager, Component) {
    type.field("rings", &TGameManager::rings, Content)
        .field("cellPixels", &TGameManager::cellPixels, Content)
        .field("cells", &TGameManager::cells, Content)
        .field("pieces", &TGameManager::pieces, Content)
        .field("cellPrefab", &TGameManager::cellPrefab, Content)
        .field("fiveCornerPrefab", &TGameManager::fiveCornerPrefab, Content)
        .field("placedFrame", &TGameManager::placedFrame, Content)
        .field("currentDragToCreateFiveCorner", &TGameManager::currentDragToCreateFiveCorner, Content)
        .field("FiveCornerPrefab1", &TGameManager::FiveCornerPrefab1, Content)
        .field("FiveCornerPrefab2", &TGameManager::FiveCornerPrefab2, Content)
        .field("FiveCornerPrefab3", &TGameManager::FiveCornerPrefab3, Content)
        .field("praiseEffect", &TGameManager::praiseEffect, Content)
        .field("praises", &TGameManager::praises, Content);
}

}  // namespace helvon::brisko
