/*
 * Runs the play screen by keeping a grid of piece views in step with the board in GameLogicMgr,
 * one coroutine per move. After a tap, ItemClick merges the group into the tapped piece, scores
 * it, drops and refills the columns, and repeats while groups form; the hammer's KillChessItem
 * removes one piece and joins at the drop. Both set OperationFlag first and clear it through
 * EndSequence, and the tap and button handlers test it. Score, hit points and props live in the
 * player record, which BeginMove and EndMove bracket for the length of a move.
 */
#include "games/jovara/play/MainPanel.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "games/common/Amounts.h"
#include "games/common/Labels.h"
#include "games/common/screens/ShowFor.h"
#include "games/jovara/board/GameLogicMgr.h"
#include "games/jovara/economy/ResourceTool.h"
#include "games/jovara/panels/PanelManager.h"
#include "games/jovara/panels/TopTip.h"
#include "games/jovara/play/ChessItem.h"
#include "games/jovara/play/GameOverPanel.h"
#include "games/jovara/record/PlayerManager.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::jovara {
namespace {

constexpr int kPropArmed = 10318;
constexpr int kNoPropUsesLeft = 10319;
constexpr int kHeartsFull = 10321;

// The piece that stays counts too, so two equal neighbours are enough.
constexpr int kGroupSize = 3;
constexpr double kBeforeRemoval = 0.08;
constexpr double kAfterRemoval = 0.2;
constexpr double kBeforeRefill = 0.1;
constexpr double kAfterMerge = 0.2;
constexpr double kRefillRowPause = 0.2;
constexpr double kBetweenChainSteps = 0.5;
constexpr double kEffectTime = 0.5;

// The chain effects 0, 1 and 2 in order.
constexpr const char* kEffectSounds[] = {MainPanel::AudioName::GreatAudio, MainPanel::AudioName::PrefectAudio,
                                         MainPanel::AudioName::UnbelieveAudio};

std::string Counter(const char* mark, int count) {
    return mark + std::to_string(count);
}

}  // namespace

// Throws when the scene has no logic object, so callers can use the reference without a test.
GameLogicMgr& MainPanel::Logic() const {
    const Ref<GameLogicMgr> logic = GameLogicMgr::Instance();
    if (!logic) throw Error("the scene has no GameLogicMgr");
    return *logic;
}

ChessBoard& MainPanel::Board() const {
    return Logic().board;
}

Ref<Transform> MainPanel::Slot(Cell cell) const {
    // The slots count row by row: row 2, column 1 is child 2 * kColumns + 1. The children of
    // ChessContent must therefore stand in that order in the scene.
    return At(_chessItemTrans, cell.row * ChessBoard::kColumns + cell.column);
}

void MainPanel::OnCreate() {
    // A full board needs one view for each cell.
    _objectPool = CappedPool(_chessItemPrefab, ChessBoard::kCells);
    _chessItemTrans = Child<Transform>("Container/ChessContent").Children();
    if (const Ref<SceneObject> audio = FindChild("Container/Audio")) {
        // The children's names become the keys, so they must match the AudioName strings exactly;
        // PlayAudio passes over a name that is not in the map.
        for (const Ref<Transform> child : audio->GetTransform().Children())
            _audioSrc[child->Name()] = child->GetComponent<AudioSource>();
    }
    const auto wire = [this](Ref<Button> button, std::function<void()> action) {
        if (button) button->onClick.AddListener(this, std::move(action));
    };
    // Each prop button pairs the stock to charge with the flag to set. The flag is what
    // ChessItem::ChessClick tests on the next tap.
    wire(_reduceOneBtn, [this] { UseProp(ResourceTypeEnum::ReduceOne, &GameLogicMgr::ReduceFlag); });
    wire(_addTwoBtn, [this] { UseProp(ResourceTypeEnum::AddTwo, &GameLogicMgr::AddFlag); });
    wire(_hammerBtn, [this] { UseProp(ResourceTypeEnum::Hammer, &GameLogicMgr::HammerFlag); });
    wire(_heartBtn, [this] { HeartClick(); });
    wire(_returnBtn, [this] { ReturnGame(); });
}

void MainPanel::OnEnable() {
    resourceChanges_ = ResourceTool::Instance().ResourceChangeEvent.Subscribe(
        [this](ResourceTypeEnum type) { OnResourceChange(type); });
    // Changes made while the screen was disabled reached no subscriber, so the labels are filled
    // anew from the record.
    InitPlayerData();
}

void MainPanel::OnDisable() {
    resourceChanges_.Cancel();
}

void MainPanel::OnStart() {
    // The saved board is read through _playerData, which is still null if OnEnable found no
    // PlayerManager.
    InitPlayerData();
    ChessBoard& board = Board();
    // Without a player, or with a text that gives no grid, a new board is made and put in the
    // record at once, so that the record and the screen agree.
    const std::optional<ChessBoard::Grid> saved =
        _playerData ? ChessBoard::StringToChess(_playerData->ChessInfos) : std::nullopt;
    if (saved) {
        board.chessList = *saved;
    } else {
        board.GenerateChessboard();
        if (_playerData) _playerData->ChessInfos = board.ChessToString();
    }
    InitGame();
}

void MainPanel::RestartGame() {
    // Only the values of one round are reset; the high score and the owned props carry over.
    if (_playerData) {
        _playerData->Score = 0;
        _playerData->HP = GameConfig::MaxHP;
        _playerData->LeftReviveCount = GameConfig::MaxReviveUseCount;
        _playerData->LeftPropCount = GameConfig::MaxPropUseCount;
    }
    Board().GenerateChessboard();
    if (_playerData) _playerData->ChessInfos = Board().ChessToString();
    // Also clears OperationFlag and a prop that was still armed, so the new round starts with
    // plain taps.
    ClearFlag();
    InitGame();
    InitPlayerData();
    PlayerManager::SaveCurrent();
}

void MainPanel::InitGame() {
    for (int row = 0; row < ChessBoard::kRows; ++row) {
        for (int column = 0; column < ChessBoard::kColumns; ++column) {
            const Cell cell{row, column};
            // The view grid mirrors the board: an entry is null where the cell is empty. Each step
            // that empties, moves or fills a cell has to change both, or a later tap or fall would
            // act on the wrong piece.
            _chessItemList[row][column] = Board().At(cell).IsEmpty() ? nullptr : NewView(Board().At(cell), Slot(cell));
        }
    }
}

Ref<ChessItem> MainPanel::NewView(const ChessInfo& info, Ref<Transform> parent) {
    const Ref<ChessItem> item = _objectPool.GenerateObject()->GetComponent<ChessItem>();
    // A view from the pool may still hold an earlier piece's number and callbacks, so Init sets
    // all of them again.
    item->Init(
        info, parent, [this](int index) { return GetItemSprite(index); },
        [this](const ChessInfo& tapped) { ItemClickCallBack(tapped); });
    return item;
}

void MainPanel::InitPlayerData() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return Log::Warning(" _playerData is null ");
    // This points into the manager's own record and is no copy, so what the moves write here is
    // what gets saved.
    _playerData = &players->GetPlayer();
    const MyPlayer& player = *_playerData;
    SetText(_highScoreText, BestScoreLabel(player.HighScore));
    // A count-up still running would write its older numbers over the score set next.
    scoreTicker_.Stop();
    SetText(_selfScoreText, std::to_string(player.Score));
    RefreshHp();
    SetText(_reduce1PropNumText, Counter("X", player.reduceOne));
    SetText(_add2PropNumText, Counter("X", player.addTwo));
    SetText(_hammerPropNumText, Counter("X", player.hammer));
    SetText(_heartPropNumText, Counter("X", player.life));
    if (_hitAreaGo) _hitAreaGo->SetActive(false);
}

void MainPanel::OnResourceChange(ResourceTypeEnum type) {
    // No record has been read yet; InitPlayerData fills the labels when there is one.
    if (!_playerData) return;
    const std::string count = Counter("x", ResourceTool::Stock(*_playerData, type));
    switch (type) {
        case ResourceTypeEnum::Hammer: return SetText(_hammerPropNumText, count);
        case ResourceTypeEnum::Life: return SetText(_heartPropNumText, count);
        case ResourceTypeEnum::ReduceOne: return SetText(_reduce1PropNumText, count);
        case ResourceTypeEnum::AddTwo: return SetText(_add2PropNumText, count);
        default: return;
    }
}

std::shared_ptr<Sprite> MainPanel::GetItemSprite(int index) const {
    return index >= 0 && index < static_cast<int>(_chessImages.size()) ? _chessImages[index] : nullptr;
}

bool MainPanel::IsDropping() const {
    for (const auto& line : _chessItemList) {
        for (const Ref<ChessItem> item : line) {
            if (item && item->IsDropping()) return true;
        }
    }
    return false;
}

void MainPanel::ItemClickCallBack(const ChessInfo& info) {
    // The tutorial's backdrop keeps taps from this screen; this is in case one gets through.
    if (Logic().IsGuilding) return;
    StartTask(ItemClick(info));
}

// The record is taken by value because the coroutine goes on after the caller's reference may have
// ended.
Task MainPanel::ItemClick(ChessInfo info) {
    Logic().OperationFlag = true;
    BeginMove();
    // Works on the group that the tap's search left in sameChessList, so nothing may search the
    // board between the tap and this call.
    co_await ManipulateBoomList({info.row, info.column});
    // ManipulateBoomList sets this flag: a tap that made no group goes straight to the end,
    // without a search for chains.
    if (_isAutoEliminate) co_await AutoEliminateChess();
    EndSequence();
}

Task MainPanel::KillChessItem(ChessInfo info) {
    Logic().OperationFlag = true;
    BeginMove();
    const Cell cell{info.row, info.column};
    // The record and the view of the cell go together, before the drop, which fills the gap from
    // the board's records.
    Board().At(cell) = ChessInfo();
    _objectPool.RecycleObject(ItemAt(cell) ? &ItemAt(cell)->GetObject() : nullptr);
    _chessItemList[cell.row][cell.column] = nullptr;
    co_await ItemsDrop();
    co_await Seconds(kBeforeRefill);
    co_await CreateNewItem();
    co_await Seconds(kAfterMerge);
    // The hammer itself is no hit: _hitCount is still 0 here, so the first group that forms is hit
    // 1 and gives back no hit point.
    co_await AutoEliminateChess();
    EndSequence();
}

// Both sequences end alike: the chain's effect, the counter hidden, and the board kept in the record.
void MainPanel::EndSequence() {
    // Has to come before ClearFlag, which sets the count back to 0.
    PlayHitEffect(_hitCount);
    if (_hitAreaGo) _hitAreaGo->SetActive(false);
    SetText(_hitCountText, "0");
    // The board text must be in the record before EndMove closes the move, or a save could pair
    // the new score with the old board.
    if (_playerData) _playerData->ChessInfos = Board().ChessToString();
    ClearFlag();
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) players->EndMove();
}

void MainPanel::BeginMove() {
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) players->BeginMove();
}

void MainPanel::ClearFlag() {
    _hitCount = 0;
    _eliminateChessCountDic.clear();
    GameLogicMgr& logic = Logic();
    // This opens the screen to taps again and uses up the armed prop, whether or not the tap made
    // a group.
    logic.ReduceFlag = logic.AddFlag = logic.HammerFlag = logic.OperationFlag = false;
    ShowArmed();
}

// A prop button's "Armed" glow, where the scene gives one, shows while its prop waits for the next tap.
void MainPanel::ShowArmed() const {
    const GameLogicMgr& logic = Logic();
    for (const auto& [button, armed] :
         {std::pair{_reduceOneBtn, logic.ReduceFlag}, {_addTwoBtn, logic.AddFlag}, {_hammerBtn, logic.HammerFlag}}) {
        if (!button) continue;
        if (const Ref<SceneObject> glow = button->FindChild("Armed")) glow->SetActive(armed);
    }
}

// Merges the group in sameChessList into the anchor, or charges a hit point if the group is too
// small. It sets _isAutoEliminate for ItemClick, and a good merge ends with the board dropped and
// refilled, ready for the next search.
Task MainPanel::ManipulateBoomList(Cell anchor) {
    ChessBoard& board = Board();
    std::vector<Cell> group;
    // Copies the cells before the first wait, leaving out the anchor, which stays on the board: a
    // group of 4 removes 3 pieces.
    for (const ChessInfo& info : board.sameChessList) {
        if (Cell{info.row, info.column} != anchor) group.push_back({info.row, info.column});
    }
    if (board.sameChessList.size() < kGroupSize) {
        board.sameChessList.clear();
        _isAutoEliminate = false;
        // Started as a task of its own, so the move can end without waiting for the game-over
        // banner.
        StartTask(OnEliminateFail());
        co_return;
    }
    _isAutoEliminate = true;
    ++_hitCount;
    // Kept under the hit's number for UpdateScore; the anchor is not counted, so a group of 4 is
    // stored as 3.
    _eliminateChessCountDic[_hitCount] = static_cast<int>(group.size());
    // The first merge of a move gives nothing back: a chain of three merges returns two hit
    // points, capped at MaxHP.
    if (_hitCount > 1 && _playerData) {
        _playerData->HP = std::min(_playerData->HP + 1, GameConfig::MaxHP);
        RefreshHp();
    }
    if (_hitAreaGo) _hitAreaGo->SetActive(true);
    SetText(_hitCountText, std::to_string(_hitCount));
    co_await Seconds(kBeforeRemoval);

    for (const Cell cell : group) {
        board.At(cell) = ChessInfo();
        if (const Ref<ChessItem> item = ItemAt(cell)) _objectPool.RecycleObject(&item->GetObject());
        _chessItemList[cell.row][cell.column] = nullptr;
    }
    PlayAudio(AudioName::EliminateAudio);
    co_await Seconds(kAfterRemoval);

    // On a plain tap a 3 becomes 4 and merges with two other 4s; here it rises once more, to 5.
    // The view holds a copy, so it needs the new record before it redraws.
    board.ChangeChessInfoNum(anchor.row, anchor.column, 1);
    if (const Ref<ChessItem> item = ItemAt(anchor)) {
        item->SetInfo(board.At(anchor));
        item->UpdateChessItem();
    }
    // Reads _hitCount and the removed count, so both must be set by now.
    UpdateScore();
    co_await ItemsDrop();
    co_await Seconds(kBeforeRefill);
    co_await CreateNewItem();
    co_await Seconds(kAfterMerge);
}

void MainPanel::UpdateScore() {
    if (!_playerData) return;
    MyPlayer& player = *_playerData;
    const int old = player.Score;
    // Points per piece depend on the hit: 3 pieces removed on the second hit add ChessScore(2) *
    // 3.
    player.Score =
        BoundedSum(player.Score, BoundedProduct(GameConfig::ChessScore(_hitCount), _eliminateChessCountDic[_hitCount]));
    player.HighScore = std::max(player.Score, player.HighScore);
    SetText(_highScoreText, BestScoreLabel(player.HighScore));
    // Only the label counts up; the record already holds the final score, so a save in the
    // meantime has it in full.
    scoreTicker_.Start(*this, old, player.Score, [this](int shown) { SetText(_selfScoreText, std::to_string(shown)); });
}

Task MainPanel::ItemsDrop() {
    // The board moves its records first and returns the list of falls; the views then follow it.
    // The order of the list matters, since a fall may end in a cell that an earlier one left, and
    // each fall overwrites its target entry.
    for (const ChessBoard::Fall fall : Board().ItemsDrop()) {
        const Cell to{fall.toRow, fall.column};
        const Ref<ChessItem> item = _chessItemList[fall.fromRow][fall.column];
        _chessItemList[fall.fromRow][fall.column] = nullptr;
        _chessItemList[to.row][to.column] = item;
        if (!item) continue;
        // The new record carries the new row and column, which the next tap on this view will use.
        item->SetInfo(Board().At(to));
        item->Drop(Slot(to));
    }
    // Waits for one frame and not for the landing: a glide is set to 0.5 and the refill starts 0.1
    // later, so pieces may still be moving.
    co_await NextFrame();
}

Task MainPanel::CreateNewItem() {
    // Fills from the last row up to row 0. The pause follows each row, even one without gaps, so a
    // refill takes at least kRows times kRefillRowPause.
    for (int row = ChessBoard::kRows - 1; row >= 0; --row) {
        for (int column = 0; column < ChessBoard::kColumns; ++column) {
            const Cell cell{row, column};
            if (!Board().At(cell).IsEmpty()) continue;
            const ChessInfo& info = Board().Refill(cell);
            // The view is born at its column's start point and then glides to its slot, so
            // _chessStartTrans needs one entry per column.
            const Ref<ChessItem> item = NewView(info, At(_chessStartTrans, column));
            _chessItemList[row][column] = item;
            item->Drop(Slot(cell));
        }
        co_await Seconds(kRefillRowPause);
    }
}

Task MainPanel::AutoEliminateChess() {
    for (;;) {
        // The search must leave its group in sameChessList, where ManipulateBoomList reads it. It
        // runs again after each refill, because new pieces can form groups too, and the loop ends
        // when it finds none.
        const std::optional<Cell> anchor = Board().FindChainAnchor();
        if (!anchor) co_return;
        Board().ChangeChessInfoNum(anchor->row, anchor->column, 1);
        if (const Ref<ChessItem> item = ItemAt(*anchor)) {
            item->SetInfo(Board().At(*anchor));
            item->UpdateChessItem();
        }
        co_await ManipulateBoomList(*anchor);
        co_await Seconds(kBetweenChainSteps);
    }
}

Task MainPanel::OnEliminateFail() {
    if (!_playerData) co_return;
    // Held at 0. When the last point goes, the banner plays out first; then a player with at least
    // one rvitalizer gets the revive panel and others the result.
    _playerData->HP = std::max(_playerData->HP - 1, 0);
    RefreshHp();
    if (_playerData->HP > 0) co_return;
    co_await GameOverPanel::Show();
    if (!_playerData) co_return;
    PanelManager::OpenPop(_playerData->rvitalizer >= 1 ? PanelEnum::RevivePanel : PanelEnum::ResultPanel);
}

void MainPanel::RefreshHp() {
    const int hp = _playerData ? _playerData->HP : 0;
    for (size_t i = 0; i < _hpImgList.size(); ++i) {
        // With 3 hit points the images 0, 1 and 2 show and the rest are hidden; without a player
        // none shows.
        if (_hpImgList[i]) _hpImgList[i]->SetActive(static_cast<int>(i) < hp);
    }
}

void MainPanel::PlayHitEffect(int hit) {
    // A negative effect means none. Others index kEffectSounds directly, so GetEffectByHit must
    // stay within 0 to 2; the image list comes from the scene and may be shorter.
    const int effect = GameConfig::GetEffectByHit(hit);
    if (effect < 0) return;
    PlayAudio(kEffectSounds[effect]);
    if (effect < static_cast<int>(_hitEffectImgList.size()) && _hitEffectImgList[effect])
        StartTask(ShowFor(_hitEffectImgList[effect], kEffectTime));
}

void MainPanel::PlayAudio(const std::string& name) const {
    const auto found = _audioSrc.find(name);
    if (found != _audioSrc.end()) Logic().Sound().PlaySound(found->second);
}

// The use is paid for at once and saved with the prop, even if the next tap does not need it.
void MainPanel::UseProp(ResourceTypeEnum stock, bool GameLogicMgr::* flag) {
    GameLogicMgr& logic = Logic();
    logic.PlayClickAudio();
    if (logic.OperationFlag || !_playerData) return;
    MyPlayer& player = *_playerData;
    // The order of the tests decides the answer: an armed prop is reported first, then an empty
    // stock opens the shop, and only then does the round's limit on uses count.
    if (logic.IsPropUsing()) return TopTip::Show(Translate(kPropArmed));
    if (ResourceTool::Stock(player, stock) <= 0) return PanelManager::OpenPop(PanelEnum::ShopPanel);
    if (player.LeftPropCount <= 0) return TopTip::Show(Translate(kNoPropUsesLeft));
    // Stays alive to the end of the method, so changes to the record belong below it. The manager
    // needs no test, since _playerData is set only from it.
    const RecordSaver::WholeChange change(PlayerManager::Instance()->Saver());
    logic.*flag = true;
    // The button's count is not set here; OnResourceChange draws it.
    ResourceTool::Instance().SubResource(player, stock, 1);
    player.LeftPropCount = std::max(player.LeftPropCount - 1, 0);
    ShowArmed();
}

// Works at once and arms nothing, so it may be used while another prop waits for its tap. It draws
// on the same LeftPropCount as the other props, and at full hit points it costs nothing.
void MainPanel::HeartClick() {
    GameLogicMgr& logic = Logic();
    logic.PlayClickAudio();
    if (logic.OperationFlag || !_playerData) return;
    MyPlayer& player = *_playerData;
    if (player.life <= 0) return PanelManager::OpenPop(PanelEnum::ShopPanel);
    if (player.HP >= GameConfig::MaxHP) return TopTip::Show(Translate(kHeartsFull));
    if (player.LeftPropCount <= 0) return TopTip::Show(Translate(kNoPropUsesLeft));
    const RecordSaver::WholeChange change(PlayerManager::Instance()->Saver());
    player.LeftPropCount = std::max(player.LeftPropCount - 1, 0);
    player.HP = std::min(player.HP + 1, GameConfig::MaxHP);
    ResourceTool::Instance().SubResource(player, ResourceTypeEnum::Life, 1);
    RefreshHp();
}

void MainPanel::ReturnGame() {
    GameLogicMgr& logic = Logic();
    logic.PlayClickAudio();
    // Leaving is refused while a move runs, and with a message while a paid prop is still armed.
    if (logic.OperationFlag) return;
    if (logic.IsPropUsing()) return TopTip::Show(Translate(kPropArmed));
    PanelManager::OpenPop(PanelEnum::LogoutPanel);
}

void MainPanel::PrintChessInfo() const {
    for (int row = 0; row < ChessBoard::kRows; ++row) {
        for (int column = 0; column < ChessBoard::kColumns; ++column) {
            const ChessInfo& info = Board().At({row, column});
            // Logs the cell's place beside the row and column in its record, so a record that was
            // moved without its position being updated stands out.
            Log::Warning("ClearFinish {} {} ============= {} {} {}", row, column, info.row, info.column, info.num);
        }
    }
}

REFLECT(MainPanel, Component) {
    type.field("_chessImages", &MainPanel::_chessImages, Content)
        .field("_chessItemPrefab", &MainPanel::_chessItemPrefab, Content)
        .field("_hpImgList", &MainPanel::_hpImgList, Content)
        .field("_chessStartTrans", &MainPanel::_chessStartTrans, Content)
        .field("_returnBtn", &MainPanel::_returnBtn, Content)
        .field("_reduceOneBtn", &MainPanel::_reduceOneBtn, Content)
        .field("_addTwoBtn", &MainPanel::_addTwoBtn, Content)
        .field("_hammerBtn", &MainPanel::_hammerBtn, Content)
        .field("_heartBtn", &MainPanel::_heartBtn, Content)
        .field("_highScoreText", &MainPanel::_highScoreText, Content)
        .field("_selfScoreText", &MainPanel::_selfScoreText, Content)
        .field("_reduce1PropNumText", &MainPanel::_reduce1PropNumText, Content)
        .field("_add2PropNumText", &MainPanel::_add2PropNumText, Content)
        .field("_hammerPropNumText", &MainPanel::_hammerPropNumText, Content)
        .field("_heartPropNumText", &MainPanel::_heartPropNumText, Content)
        .field("_hitEffectImgList", &MainPanel::_hitEffectImgList, Content)
        .field("_hitAreaGo", &MainPanel::_hitAreaGo, Content)
        .field("_hitCountText", &MainPanel::_hitCountText, Content);
}

}  // namespace helvon::jovara
