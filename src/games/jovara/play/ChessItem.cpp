/*
 * Shows one piece and turns a tap on it into a change of the shared board. Init fills a pooled
 * view with a cell's record, a picture lookup and a tap callback. A tap changes the number on the
 * board first, then has the board search for the group around the cell, and last calls back,
 * because the callback's work starts from the group that the search found.
 */
#include "games/jovara/play/ChessItem.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/common/Glide.h"
#include "games/jovara/board/GameLogicMgr.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/play/MainPanel.h"

namespace helvon::jovara {
namespace {

constexpr Glide::Path kFall{.lift = {0, 0.06f, 0}, .duration = 0.5};
constexpr int kPictures = 10;

}  // namespace

void ChessItem::OnCreate() {
    GetTransform().SetLocalPosition({});
    // Init only swaps the callback member that this one listener calls through, so a reused view
    // needs no second listener.
    if (_chessBtn) _chessBtn->onClick.AddListener(this, [this] { ChessClick(); });
}

void ChessItem::Init(const ChessInfo& info, Ref<Transform> parentTrans, Pictures getItemBGFunc,
                     Callback clickCallback) {
    _manipulateBoomList = std::move(clickCallback);
    _info = info;
    this->getItemBGFunc = std::move(getItemBGFunc);
    if (_tampIndexText) _tampIndexText->SetText("");
    UpdateChessItem();
    GetTransform().SetParent(parentTrans, Keep::Local);
    GetTransform().SetLocalPosition({});
    GetObject().SetActive(true);
}

void ChessItem::UpdateChessItem() {
    if (_numText) _numText->SetText(std::to_string(_info.num));
    // The last digit picks the picture: 3, 13 and 23 all ask for index 3.
    if (getItemBGFunc && _chessBgImage) _chessBgImage->SetSprite(getItemBGFunc(_info.num % kPictures));
}

void ChessItem::UpdatePosition() {
    if (_tampIndexText) _tampIndexText->SetText("");
}

void ChessItem::Drop(Ref<Transform> slot) {
    drop_.Stop();
    drop_ = StartTask(Glide::IntoSlot(&GetTransform(), slot, kFall, [this] { UpdatePosition(); }));
}

void ChessItem::ChessClick() {
    const Ref<GameLogicMgr> logic = GameLogicMgr::Instance();
    if (!logic) return;
    if (logic->MusicOn() && _audioSource) _audioSource->Play();
    // In the tutorial the board stays untouched and the tap goes straight to the callback.
    if (!logic->IsGuilding) {
        if (logic->OperationFlag) return;
        ChessBoard& board = logic->board;
        // Emptied before the search, or the last tap's cells would count towards this group.
        board.ClearSameItemList();
        // A 4 becomes 5 on a plain tap, 3 with ReduceFlag and 6 with AddFlag.
        int change = 1;
        if (logic->ReduceFlag) {
            // A piece at 1 cannot be reduced: the prop is disarmed and no move starts.
            if (_info.num <= 1) {
                logic->ReduceFlag = false;
                if (const Ref<MainPanel> play = PanelManager::Play()) play->ShowArmed();
                return;
            }
            change = -1;
        } else if (logic->AddFlag) {
            change = 2;
        } else if (logic->HammerFlag) {
            // The sequence recycles this very view, so it is handed to the logic object and not
            // started as a task of the piece.
            if (const Ref<MainPanel> play = PanelManager::Play()) logic->CoroutineProxy(play->KillChessItem(_info));
            return;
        }
        board.ChangeChessInfoNum(_info.row, _info.column, change);
        // Read back so that the label and the callback get the changed number.
        _info = board.At({_info.row, _info.column});
        UpdateChessItem();
        board.DFS(_info.row, _info.column);
    }
    if (_manipulateBoomList) _manipulateBoomList(_info);
}

REFLECT(ChessItem, Component) {
    type.field("_numText", &ChessItem::_numText, Content)
        .field("_tampIndexText", &ChessItem::_tampIndexText, Content)
        .field("_chessBtn", &ChessItem::_chessBtn, Content)
        .field("_chessBgImage", &ChessItem::_chessBgImage, Content)
        .field("_audioSource", &ChessItem::_audioSource, Content);
}

}  // namespace helvon::jovara
