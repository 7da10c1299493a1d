/*
 * Tracks one drag over the board. ChessItem passes cells to AddLinePoint, which extends the chain
 * and leaves a point for OnUpdate to draw. OnEndDrag wipes the trail and passes the chain's first
 * cell to onDragEndCallback. The chain itself lives in the board's sameChessList, while this
 * component keeps only the visited ids, the last id and the trail.
 */
#include "games/nibbet/play/ChessDragComponent.h"

#include <cstdlib>

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/LineRenderer.h"
#include "games/nibbet/board/GameLogicMgr.h"
#include "games/nibbet/panels/PanelManager.h"
#include "games/nibbet/play/MainPanel.h"

namespace helvon::nibbet {
namespace {

// While a move runs, no drag may gather a chain or start another move.
bool MoveRuns() {
    const Ref<GameLogicMgr> logic = GameLogicMgr::Instance();
    return logic && logic->OperationFlag;
}

}  // namespace

void ChessDragComponent::ShowMask(bool isShow) {
    if (_maskImage) _maskImage->SetActive(isShow);
}

bool ChessDragComponent::IsMaskActive() const {
    return _maskImage && _maskImage->IsActiveSelf();
}

// Reuses a renderer already on the holder, so it may be called again, as ResetLineRender does
// after adding a fresh one.
void ChessDragComponent::SetLineRender() {
    _lineRenderer = Holder().GetComponent<LineRenderer>();
    if (!_lineRenderer) _lineRenderer = Holder().AddComponent<LineRenderer>();
    _lineRenderer->SetStartWidth(_lineWidth);
    _lineRenderer->SetEndWidth(_lineWidth);
    // The points come from the pieces' world positions.
    _lineRenderer->SetUseWorldSpace(true);
    _lineRenderer->SetColor(_lineColor);
    if (_lineMaterial) _lineRenderer->SetMaterial(_lineMaterial);
}

// Ids run in rows of six on a board of 36. The row and column checks drop steps that wrap round an
// edge: from 5, a step of 1 gives 6, which lies in the next row five columns away. From corner 0
// only 1, 6 and 7 remain.
std::optional<std::vector<int>> ChessDragComponent::ReachChessId(int index) {
    if (index < 0) return std::nullopt;
    std::vector<int> next;
    for (const int step : {-7, -6, -5, -1, 1, 5, 6, 7}) {
        const int id = index + step;
        if (id >= 0 && id < 36 && std::abs(id / 6 - index / 6) <= 1 && std::abs(id % 6 - index % 6) <= 1)
            next.push_back(id);
    }
    return next;
}

void ChessDragComponent::AddLinePoint(int id, Vector2 vec, std::shared_ptr<ChessInfo> chessInfo,
                                      const std::function<void(int)>& lineChessCall) {
    addChessSucc = false;
    const std::optional<std::vector<int>> reach = ReachChessId(_cacheLastChessId);
    // An id of -1 means the chain is empty, so any cell may start it.
    const bool isNext = _cacheLastChessId == -1 || (reach && std::ranges::find(*reach, id) != reach->end());
    if (_linePointsDic.contains(id) || !isNext) {
        _drawLine = false;
        return;
    }
    addChessSucc = _drawLine = true;
    _tempPos = vec;
    _linePointsDic[id] = vec;
    if (chessInfo)
        if (const Ref<GameLogicMgr> logic = GameLogicMgr::Instance()) logic->board.sameChessList.push_back(chessInfo);
    // Called before the last id moves on, so the callback gets the previous cell, or -1 for the
    // first.
    if (lineChessCall) lineChessCall(_cacheLastChessId);
    _cacheLastChessId = id;
}

// Forgets the trail and the visited cells but leaves the board's sameChessList alone, since
// OnEndDrag still reads it after this call.
void ChessDragComponent::ClearCacheLine() {
    _drawLine = false;
    _lineIndex = 0;
    _lineRenderLenght = 0;
    _cacheLastChessId = -1;
    _linePointsDic.clear();
    if (_lineRenderer) _lineRenderer->SetPositionCount(0);
}

// Replaces the renderer with a new one over two frames, then gives it the width, colour and
// material again.
Task ChessDragComponent::ResetLineRender() {
    if (_lineRenderer) DestroyImmediate(_lineRenderer);
    co_await NextFrame();
    _lineRenderer = Holder().AddComponent<LineRenderer>();
    co_await NextFrame();
    SetLineRender();
}

void ChessDragComponent::OnUpdate() {
    if (pointDown) {
        if (!IsMaskActive()) ShowMask(true);
    } else if (IsMaskActive()) {
        ShowMask(false);
        return;
    }
    if (!_drawLine || !_lineRenderer) return;
    // The holder's depth keeps the trail in the holder's plane.
    _position = Vector3::From(_tempPos, Holder().GetTransform().Position().z);
    _lineRenderer->SetPositionCount(++_lineRenderLenght);
    _drawLine = false;
    // The index stands at the old length, so only the point just added is written; earlier ones
    // keep their places.
    for (; _lineIndex < _lineRenderLenght; ++_lineIndex) _lineRenderer->SetPosition(_lineIndex, _position);
}

void ChessDragComponent::OnBeginDrag(const PointerEvent& /*event*/) {
    if (MoveRuns()) return;
    OnDraging = pointDown = true;
    ShowMask(true);
}

void ChessDragComponent::OnDrag(const PointerEvent& /*event*/) {
    // The flag is thus up only until the first drag event; after that ChessItem::OnPointerUp no
    // longer returns early.
    OnDraging = false;
}

// The mask, highlights and trail are cleared even while a move runs; only the callback is held
// back then. With an empty chain the callback receives null.
void ChessDragComponent::OnEndDrag(const PointerEvent& /*event*/) {
    OnDraging = pointDown = false;
    ShowMask(false);
    const Ref<PanelManager> panels = PanelManager::Instance();
    if (panels && panels->MainPanel) panels->MainPanel->HideAllChooseFlag();
    ClearCacheLine();
    StartTask(ResetLineRender());
    // The chain list still holds the chain that the running move plays.
    if (MoveRuns()) return;
    const Ref<GameLogicMgr> logic = GameLogicMgr::Instance();
    std::shared_ptr<ChessInfo> first;
    if (logic && !logic->board.sameChessList.empty()) first = logic->board.sameChessList.front();
    if (onDragEndCallback) onDragEndCallback(first);
}

REFLECT(ChessDragComponent, Component) {
    type.field("_maskImage", &ChessDragComponent::_maskImage, Content)
        .field("_lineMaterial", &ChessDragComponent::_lineMaterial, Content)
        .field("_lineColor", &ChessDragComponent::_lineColor, Content)
        .field("_lineHolder", &ChessDragComponent::_lineHolder, Content)
        .field("_lineWidth", &ChessDragComponent::_lineWidth, Content);
}

}  // namespace helvon::nibbet
