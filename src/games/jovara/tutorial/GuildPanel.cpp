/*
 * Plays a scripted two-tap lesson on a small board. Show stores its flag and opens the panel,
 * OnEnable lays out the start pieces and arms the first tap, and OnTap raises the tapped piece by
 * one and starts StepOne or StepTwo. Two grids are kept in step, one of records and one of views,
 * and the steps change them through Remove, Move and Create. StepTwo ends in StartGame, which
 * hides the panel.
 */
#include "games/jovara/tutorial/GuildPanel.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "games/jovara/board/GameLogicMgr.h"
#include "games/jovara/panels/PanelControls.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/play/ChessItem.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::jovara {
namespace {

constexpr int kTapTheOne = 10265;
constexpr int kWatch = 10266;
constexpr int kTapTheFive = 10267;
constexpr int kWellDone = 10269;

// The start board has seven pieces and each step creates as many as it removes, so no more than
// seven are up at once.
constexpr int kPoolSize = 8;
constexpr int kPictures = 10;
constexpr double kStepPause = 0.2;
constexpr double kLastHint = 1.5;

// Rows from the top; 0 is an empty cell.
constexpr int kStartBoard[3][3] = {{6, 1, 4}, {4, 2, 6}, {0, 2, 0}};

}  // namespace

void GuildPanel::Show(bool isLogin) {
    // Set before the panel opens, because OnEnable takes its copy from this static.
    showWithReturn_ = isLogin;
    if (const Ref<PanelManager> panels = PanelManager::Instance()) panels->ShowPopPanel(PanelEnum::GuildPanel);
}

void GuildPanel::OnCreate() {
    _objectPool = CappedPool(_chessItemPrefab, kPoolSize);
    _chessItemTrans = Child<Transform>("Container/Content/ChessContent").Children();
    OnClick(_returnBtn, this, [this] { Hide(); });
}

void GuildPanel::OnEnable() {
    _isReturnLogin = showWithReturn_;
    if (const Ref<GameLogicMgr> logic = GameLogicMgr::Instance()) logic->IsGuilding = true;
    _isGuild2Process = false;
    _isGuilding = true;
    // With only the first step flag up, OnTap accepts nothing but cell (0, 1).
    _isGuild1Process = true;
    stepRunning_ = false;
    SetHint(kTapTheOne);
    PointAt({0, 1});
    for (int row = 0; row < MaxRowCount; ++row) {
        for (int column = 0; column < MaxColumnCount; ++column) {
            const int num = kStartBoard[row][column];
            _chessInfoAry[row][column] = num > 0 ? ChessInfo(row, column, num) : ChessInfo();
            // Start pieces go straight into their cells, found by row-major index: row 1, column 2
            // is child 5.
            _chessItemList[row][column] =
                num > 0 ? NewView(_chessInfoAry[row][column], At(_chessItemTrans, row * MaxColumnCount + column))
                        : nullptr;
        }
    }
}

void GuildPanel::OnDisable() {
    if (const Ref<GameLogicMgr> logic = GameLogicMgr::Instance()) logic->IsGuilding = false;
}

std::shared_ptr<Sprite> GuildPanel::Picture(int index) const {
    return index >= 0 && index < static_cast<int>(_chessImages.size()) ? _chessImages[index] : nullptr;
}

Ref<ChessItem> GuildPanel::NewView(const ChessInfo& info, Ref<Transform> parent) {
    const Ref<ChessItem> item = _objectPool.GenerateObject()->GetComponent<ChessItem>();
    item->Init(
        info, parent, [this](int index) { return Picture(index % kPictures); },
        [this](const ChessInfo& tapped) { OnTap(tapped); });
    return item;
}

void GuildPanel::SetHint(int textId) {
    SetText(_guildTipText, Translate(textId));
}

void GuildPanel::PointAt(Cell cell) {
    if (!_guildFingerGo) return;
    const Ref<Transform> target = At(_chessItemTrans, cell.row * MaxColumnCount + cell.column);
    _guildFingerGo->GetTransform().SetPosition(target->Position());
    _guildFingerGo->SetActive(true);
}

void GuildPanel::OnTap(const ChessInfo& info) {
    // The step flag stays up while its step runs, so without this check a second tap would raise
    // the piece again and start the step twice.
    if (stepRunning_) return;
    if (_isGuild1Process && info.row == 0 && info.column == 1) {
        AddOne({0, 1});
        StartTask(StepOne());
    } else if (_isGuild2Process && info.row == 1 && info.column == 1) {
        AddOne({1, 1});
        StartTask(StepTwo());
    }
}

void GuildPanel::AddOne(Cell cell) {
    ChessInfo& info = _chessInfoAry[cell.row][cell.column];
    info.num += 1;
    if (const Ref<ChessItem> item = _chessItemList[cell.row][cell.column]) {
        item->SetInfo(info);
        item->UpdateChessItem();
    }
}

void GuildPanel::Remove(Cell cell) {
    _chessInfoAry[cell.row][cell.column] = ChessInfo();
    if (const Ref<ChessItem> item = _chessItemList[cell.row][cell.column])
        _objectPool.RecycleObject(&item->GetObject());
    // The view has gone back to the pool and may be handed out again, so the grid must let go of
    // it.
    _chessItemList[cell.row][cell.column] = nullptr;
}

// Works within one column only, as just the row of the record is rewritten. The record at `from`
// stays until a new piece is created there, which both steps do.
void GuildPanel::Move(Cell from, Cell to) {
    ChessInfo info = _chessInfoAry[from.row][from.column];
    info.row = to.row;
    _chessInfoAry[to.row][to.column] = info;
    const Ref<ChessItem> item = _chessItemList[from.row][from.column];
    _chessItemList[to.row][to.column] = item;
    _chessItemList[from.row][from.column] = nullptr;
    if (!item) return;
    item->SetInfo(info);
    item->Drop(At(_chessItemTrans, to.row * MaxColumnCount + to.column));
}

// The record is taken by value so that the coroutine keeps its own copy across the wait. The view
// begins at the start point of its column and drops from there into its cell.
Task GuildPanel::Create(ChessInfo info) {
    const Ref<ChessItem> item = NewView(info, At(_chessStartTrans, info.column));
    _chessInfoAry[info.row][info.column] = info;
    _chessItemList[info.row][info.column] = item;
    item->Drop(At(_chessItemTrans, info.row * MaxColumnCount + info.column));
    co_await NextFrame();
}

// The 2s down the middle column merge into the tapped piece, which lands at the bottom.
Task GuildPanel::StepOne() {
    stepRunning_ = true;
    if (_guildFingerGo) _guildFingerGo->SetActive(false);
    SetHint(kWatch);
    Remove({1, 1});
    Remove({2, 1});
    co_await Seconds(kStepPause);
    // The tapped 1 is a 2 by now and falls to the bottom; with the new 5 and 7 the middle column
    // then reads 7, 5, 2 from the top.
    Move({0, 1}, {2, 1});
    co_await Create({1, 1, 5});
    co_await Seconds(kStepPause);
    co_await Create({0, 1, 7});
    co_await Seconds(kStepPause);
    _isGuild1Process = false;
    _isGuild2Process = true;
    stepRunning_ = false;
    PointAt({1, 1});
    SetHint(kTapTheFive);
}

// The 6s around the centre merge into it.
Task GuildPanel::StepTwo() {
    stepRunning_ = true;
    if (_guildFingerGo) _guildFingerGo->SetActive(false);
    SetHint(kWatch);
    Remove({0, 0});
    Remove({1, 2});
    co_await Seconds(kStepPause);
    // The 4 in the right column falls one row. With a new 1 in both top corners, the upper rows
    // end as 1 7 1 and 4 6 4.
    Move({0, 2}, {1, 2});
    co_await Create({0, 0, 1});
    co_await Seconds(kStepPause);
    co_await Create({0, 2, 1});
    _isGuild2Process = false;
    SetHint(kWellDone);
    co_await Seconds(kLastHint);
    // Must be cleared before StartGame, since Hide returns early while it is set and the panel
    // would stay up.
    _isGuilding = false;
    stepRunning_ = false;
    StartGame();
}

void GuildPanel::Hide() {
    GameLogicMgr::Click();
    if (_isGuilding) return;
    for (auto& line : _chessItemList) {
        for (Ref<ChessItem>& item : line) {
            if (item) Destroy(&item->GetObject());
            item = nullptr;
        }
    }
    _objectPool.DestroyObject();
    GetObject().SetActive(false);
}

void GuildPanel::StartGame() {
    Hide();
    if (_isReturnLogin) PanelManager::Open(PanelEnum::LoginPanel);
}

REFLECT(GuildPanel, Component) {
    type.field("_chessImages", &GuildPanel::_chessImages, Content)
        .field("_chessStartTrans", &GuildPanel::_chessStartTrans, Content)
        .field("_chessItemPrefab", &GuildPanel::_chessItemPrefab, Content)
        .field("_returnBtn", &GuildPanel::_returnBtn, Content)
        .field("_guildTipText", &GuildPanel::_guildTipText, Content)
        .field("_guildFingerGo", &GuildPanel::_guildFingerGo, Content);
}

}  // namespace helvon::jovara
