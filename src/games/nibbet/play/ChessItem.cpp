/*
 * Shows one cell and turns pointer events on it into chain steps. A press clears the board's chain
 * and starts a new one, entering further pieces extends it through the shared ChessDragComponent,
 * and a release clears the trail. The cell's data is a shared ChessInfo, so a countdown changed
 * here changes for its other holders too. Init or UpdateChessStatus must supply that data before
 * the piece can react, because the pointer handlers ignore a view without an open cell.
 */
#include "games/nibbet/play/ChessItem.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/nibbet/board/GameConfig.h"
#include "games/nibbet/board/GameLogicMgr.h"
#include "games/nibbet/panels/PanelManager.h"
#include "games/nibbet/panels/TopTip.h"
#include "games/nibbet/play/ChessDragComponent.h"
#include "games/nibbet/play/MainPanel.h"

namespace helvon::nibbet {
namespace {

constexpr const char* kChooseBugs = "Please choose bugs";

}  // namespace

void ChessItem::OnCreate() {
    GetTransform().SetLocalPosition({});
    SetChooseFlag(false);
}

// The info must not be null, as ShowState reads it unchecked, and it is stored first for that
// reason. The item is activated last, when its picture and place are already set.
void ChessItem::Init(std::shared_ptr<ChessInfo> info, Ref<Transform> parentTrans, std::shared_ptr<Sprite> sprite,
                     Callback clickCallback) {
    _manipulateBoomList = std::move(clickCallback);
    _info = std::move(info);
    ShowState(std::move(sprite));
    GetTransform().SetParent(parentTrans, Keep::Local);
    GetTransform().SetLocalPosition({});
    GetObject().SetActive(true);
}

// Repaints the item where it stands, leaving its parent and callbacks as they are. The info must
// not be null here either.
void ChessItem::UpdateChessStatus(std::shared_ptr<ChessInfo> info, std::shared_ptr<Sprite> sprite) {
    _info = std::move(info);
    ShowState(std::move(sprite));
}

// A hidden cell loses its picture and gets the mask cover; a preview cell keeps the picture under
// the alpha cover. Any chain highlight is dropped, so a repaint in mid-chain unmarks the piece.
void ChessItem::ShowState(std::shared_ptr<Sprite> sprite) {
    const int status = _info->ChessStatus();
    if (_tampIndexText) _tampIndexText->SetText("");
    if (_chessIconSprite) {
        _chessIconSprite->SetSprite(std::move(sprite));
        _chessIconSprite->SetEnabled(status != ChessInfo::Hidden);
    }
    if (_maskBgGo) _maskBgGo->SetActive(status == ChessInfo::Hidden);
    if (_alphaBgGo) _alphaBgGo->SetActive(status == ChessInfo::Preview);
    SetPestMovePath();
    SetChooseFlag(false);
}

// The countdown shows only on an open pest, so a view reused for another kind hides the old
// number.
void ChessItem::SetPestMovePath() {
    if (!_pestMoveText) return;
    const bool shown = IsOpen() && IsPest(_info->AtlasType);
    _pestMoveText->GetObject().SetActive(shown);
    if (shown) _pestMoveText->SetText(std::to_string(_info->PestMovePath()));
}

// The value is added, so counting down takes a negative one. Zero is still shown, and only a
// result below it starts over: with a configured count of 3, steps of -1 give 3, 2, 1, 0, 3.
void ChessItem::UpdatePestMovePath(int reduce) {
    if (!IsOpen() || !IsPest(_info->AtlasType)) {
        if (_pestMoveText) _pestMoveText->GetObject().SetActive(false);
        return;
    }
    _info->SetPestMovePath(_info->PestMovePath() + reduce);
    if (_info->PestMovePath() < 0) _info->SetPestMovePath(GameConfig::PestMoveElimiateCount(_info->AtlasType));
    SetPestMovePath();
}

std::string ChessItem::Picture() const {
    // A hidden cell has its image disabled and so reports no picture.
    if (!_chessIconSprite || !_chessIconSprite->IsEnabled() || !_chessIconSprite->GetSprite()) return "";
    return _chessIconSprite->GetSprite()->name;
}

void ChessItem::UpdatePosition() {
    if (_tampIndexText) _tampIndexText->SetText("");
}

void ChessItem::SetChooseFlag(bool isShow) {
    if (_chooseGo) _chooseGo->SetActive(isShow);
}

void ChessItem::SetPointCall(std::function<void()> down, std::function<void()> up) {
    _pointDownCall = std::move(down);
    _pointUpCall = std::move(up);
}

void ChessItem::OnPointerDown(const PointerEvent& /*event*/) {
    const Ref<GameLogicMgr> logic = GameLogicMgr::Instance();
    if (!IsOpen() || !logic) return;
    logic->PlayClickAudio();
    // The click sounds even while a move runs, but nothing after this may happen then: the running
    // move still uses the chain list that the next line clears.
    if (logic->OperationFlag) return;
    logic->board.ClearSameItemList();
    // With the stick armed a press starts no chain. A pest goes to KillChessItem, any other kind
    // only brings up the toast.
    if (logic->StickFlag) {
        if (!IsPest(_info->AtlasType)) return TopTip::Show(kChooseBugs);
        const Ref<PanelManager> panels = PanelManager::Instance();
        if (panels && panels->MainPanel) logic->StartTask(panels->MainPanel->KillChessItem(_info));
        return;
    }
    // The mask and the pressed state are set before the first cell is added. Without pointDown,
    // OnPointerEnter would ignore the pieces that follow.
    logic->board.FindChess(_info->AtlasType);
    if (dragComponent) {
        dragComponent->pointDown = true;
        if (!dragComponent->IsMaskActive()) dragComponent->ShowMask(true);
    }
    if (_pointDownCall) _pointDownCall();
    // Marks this piece as the pressed one, which lets it keep its highlight when the chain moves
    // on.
    _isClick = true;
    if (dragComponent)
        dragComponent->AddLinePoint(_info->CellId(), GetTransform().Position().XY(), _info,
                                    [self = Ref<ChessItem>(this)](int) {
                                        if (self) self->SetChooseFlag(true);
                                    });
}

// Counts only while a press is held, so a pointer merely passing over the board adds nothing. A
// cell that AddLinePoint refuses gets no highlight, as the callback does not run for it.
void ChessItem::OnPointerEnter(const PointerEvent& /*event*/) {
    if (!IsOpen() || !dragComponent || !dragComponent->pointDown) return;
    if (const Ref<GameLogicMgr> logic = GameLogicMgr::Instance(); logic && logic->OperationFlag) return;
    _isClick = false;
    dragComponent->AddLinePoint(_info->CellId(), GetTransform().Position().XY(), _info,
                                [self = Ref<ChessItem>(this)](int previous) {
                                    if (!self) return;
                                    self->SetChooseFlag(true);
                                    const Ref<PanelManager> panels = PanelManager::Instance();
                                    if (!panels || !panels->MainPanel) return;
                                    // The cell before stays lit only if it was the one pressed.
                                    // Press A, then pass over B and C: A stays lit, while B goes
                                    // dark once C is added. For the first cell the id is -1.
                                    if (const Ref<ChessItem> before = panels->MainPanel->GetChessItem(previous))
                                        before->SetChooseFlag(before->IsClickOrChoose());
                                });
}

void ChessItem::OnPointerUp(const PointerEvent& /*event*/) {
    // Between the start of a drag and its first drag event the clean-up is left to OnEndDrag.
    if (!dragComponent || dragComponent->OnDraging) return;
    dragComponent->pointDown = false;
    dragComponent->ShowMask(false);
    // Only the trail is forgotten. This handler does not itself empty the board's chain list, from
    // which OnEndDrag takes the first cell.
    dragComponent->ClearCacheLine();
    if (_pointUpCall) _pointUpCall();
    SetChooseFlag(false);
}

REFLECT(ChessItem, Component) {
    // Lua reads the three properties to see what the view shows. dragComponent is not registered
    // here, so code has to assign it; without it a press starts no chain.
    type.property("Kind", &ChessItem::Kind, Lua)
        .property("Status", &ChessItem::Status, Lua)
        .property("Picture", &ChessItem::Picture, Lua)
        .field("_maskBgGo", &ChessItem::_maskBgGo, Content)
        .field("_alphaBgGo", &ChessItem::_alphaBgGo, Content)
        .field("_chooseGo", &ChessItem::_chooseGo, Content)
        .field("_chessBtn", &ChessItem::_chessBtn, Content)
        .field("_chessIconSprite", &ChessItem::_chessIconSprite, Content)
        .field("_pestMoveText", &ChessItem::_pestMoveText, Content)
        .field("_tampIndexText", &ChessItem::_tampIndexText, Content);
}

}  // namespace helvon::nibbet
