/*
 * Runs a move as a chain of coroutines over two parallel grids: the board's ChessInfo records,
 * which decide what a cell holds, and _chessItemList, which holds the view for each cell. A click
 * or a clearing prop enters through ItemClick, which removes the cells in board.sameChessList,
 * lets pieces fall, refills, moves pests and then ends the move or the game. KillChessItem is a
 * shorter path for a single piece. OperationFlag is set for the length of these sequences and
 * ClearFlag releases it. Scores, crops and counts are written straight into the PlayerManager's
 * current record through _playerData, and the texts are set from it.
 */
#include "games/nibbet/play/MainPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "games/common/Amounts.h"
#include "games/common/Glide.h"
#include "games/common/Labels.h"
#include "games/common/screens/ShowFor.h"
#include "games/nibbet/board/GameConfig.h"
#include "games/nibbet/board/GameLogicMgr.h"
#include "games/nibbet/panels/PanelManager.h"
#include "games/nibbet/panels/TopTip.h"
#include "games/nibbet/play/ChessDragComponent.h"
#include "games/nibbet/play/ChessItem.h"
#include "games/nibbet/play/GameOverPanel.h"
#include "games/nibbet/record/PlayerManager.h"
#include "games/nibbet/record/ResourceTool.h"
#include "shell/text/ZuTranslator.h"

namespace helvon::nibbet {
namespace {

// Message ids: kForce goes through Translate as the prefix of the counter, the others are shown by
// TopTip.
constexpr int kForce = 10397;
constexpr int kPropArmed = 10318;
constexpr int kNoPropUses = 10319;
constexpr int kForceFull = 10321;
constexpr int kNoPests = 10398;
constexpr int kNoGrass = 10399;

constexpr double kAfterRemoval = 0.1;
constexpr double kRowPause = 0.2;
constexpr double kSettle = 0.2;
constexpr double kBeforePests = 0.2;
constexpr double kBeforeEating = 0.001;
constexpr double kPestStep = 0.02;
constexpr double kAfterPests = 0.5;
constexpr double kEffectShown = 0.5;
constexpr int kRemovalSound = 3;  // Beside the three chain sounds, a pop for every removal.
// Shared by everything that goes through Drop: falling pieces, new pieces and pests that step to
// another cell.
const Glide::Path kFall{{0, 0.06F, 0}, 0.5};

std::string Times(int count) {
    return "x" + std::to_string(count);
}

// The moves left, as the counter over the board shows them.
std::string ForceLine(int force) {
    return Translate(kForce) + std::to_string(force);
}

// Can be null, so callers test the result before they open a panel.
Ref<PanelManager> Panels() {
    return PanelManager::Instance();
}

}  // namespace

// Throws when there is no GameLogicMgr, as Logic does.
Board& MainPanel::TheBoard() const {
    return Logic().board;
}

// Throws instead of returning null, so callers use the result untested. The coroutines keep this
// reference across their waits, so the manager has to outlive a running move.
GameLogicMgr& MainPanel::Logic() const {
    const Ref<GameLogicMgr> logic = GameLogicMgr::Instance();
    if (!logic) throw Error("the play screen has no board");
    return *logic;
}

// Slots lie row by row: with six columns, row 2 and column 3 give 2 * 6 + 3 = 15. The bounds check
// covers the final index only, so a column that is too large would land in the next row.
Ref<Transform> MainPanel::BoardSlot(int row, int column) const {
    return _chessItemTrans.at((static_cast<size_t>(row) * Board::kSize) + static_cast<size_t>(column));
}

// The order of the children in the scene matters: a slot's position in its list is the cell id
// that BoardSlot, Drop and MoveChessToMask use.
void MainPanel::OnCreate() {
    constexpr int kPieces = 36;
    _objectPool = CappedPool(_chessPrefab, kPieces);
    for (const Ref<Transform> slot : GetObject().Child<Transform>("Container/ChessPanel/Panel").Children())
        _chessItemTrans.push_back(slot);
    const std::vector<Ref<Transform>> masks = GetObject().Child<Transform>("Container/ChessPanel/MaskPanel").Children();
    // The first child of the mask panel is left out, so cell id 0 maps to its second child. An
    // empty panel gives an empty list.
    _chessMaskTrans.assign(masks.begin() + (masks.empty() ? 0 : 1), masks.end());
    // A button that is not assigned is skipped, and the rest still work.
    const auto wire = [this](Ref<Button> button, void (MainPanel::*handler)()) {
        if (button) button->onClick.AddListener(this, handler);
    };
    wire(_returnBtn, &MainPanel::ReturnGame);
    wire(_addCoinBtn, &MainPanel::ShowShop);
    wire(_addDiamondBtn, &MainPanel::ShowShop);
    wire(_harvestBtn, &MainPanel::HarvestClick);
    wire(_weedingBtn, &MainPanel::WeedingClick);
    wire(_insectBtn, &MainPanel::InsectClick);
    wire(_stickBtn, &MainPanel::StickClick);
    // Sounds are addressed by child order: 0 to 2 for the chain effects and 3 for the removal pop.
    for (const Ref<Transform> sound : GetObject().Child<Transform>("Container/Audio").Children())
        _audioSrc.push_back(sound->GetComponent<AudioSource>());
    if (_dragComponent)
        _dragComponent->onDragEndCallback = [self = Ref<MainPanel>(this)](std::shared_ptr<ChessInfo> first) {
            if (self) self->ItemClickCallBack(std::move(first));
        };
}

void MainPanel::OnEnable() {
    // The handler captures this, so OnDisable has to cancel the subscription. The texts are then
    // filled afresh, since changes made while the panel was disabled were not heard.
    resourceSubscription_ =
        ResourceTool::Instance().ResourceChangeEvent.Subscribe([this](PropTypeEnum kind) { OnResourceChange(kind); });
    InitPlayerData();
}

void MainPanel::OnDisable() {
    resourceSubscription_.Cancel();
}

// M is a development key: it moves the pests at once after a removal.
void MainPanel::OnUpdate() {
    if (Input::GetKeyDown(KeyCode::M)) StartTask(MovePest());
}

void MainPanel::OnStart() {
    // The record has to be known before the saved grid can be read from it.
    InitPlayerData();
    Board& board = TheBoard();
    std::shared_ptr<Board::Grid> saved = _playerData ? Board::StringToChess(_playerData->ChessInfos) : nullptr;
    // A null grid, from a missing record or a text that gives no board, leads to a new board. Its
    // text is put into the record at once, so that record and board agree before the first move.
    if (saved) {
        board.chessList = std::move(saved);
    } else {
        board.GenerateChessboard();
        if (_playerData) _playerData->ChessInfos = board.ChessToString();
    }
    InitGame();
}

// Takes a view from the pool and ties it to a record, a slot and the panel's callbacks. The caller
// still has to enter it in _chessItemList. The callbacks capture this directly, so a view must not
// call them after the panel is gone.
Ref<ChessItem> MainPanel::NewPiece(std::shared_ptr<ChessInfo> info, Ref<Transform> place) {
    const Ref<ChessItem> item = _objectPool.GenerateObject()->GetComponent<ChessItem>();
    // Read before the call below, because info is moved from there and the order in which
    // arguments are evaluated is not fixed.
    const int icon = info->ChessIcon();
    item->Init(std::move(info), place, GetItemSprite(icon),
               [this](std::shared_ptr<ChessInfo> cell) { ItemClickCallBack(std::move(cell)); });
    item->dragComponent = _dragComponent;
    item->SetPointCall([this] { ChessPointDownCallback(); }, [this] { ChessPointUpCallback(); });
    return item;
}

// Draws the grid that the board already holds and generates nothing itself, so chessList must be
// filled first.
void MainPanel::InitGame() {
    _chessInfoList = TheBoard().chessList;
    for (int row = 0; row < Board::kSize; ++row)
        for (int column = 0; column < Board::kSize; ++column)
            _chessItemList[row][column] = NewPiece((*_chessInfoList)[row][column], BoardSlot(row, column));
}

// Points _playerData at the manager's own record, not at a copy, so writes through it change the
// current player directly. Without a manager the pointer keeps its earlier value, null at first,
// which is why other methods test it.
void MainPanel::InitPlayerData() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    _playerData = &players->currentPlayer;
    const PlayerInfo& player = *_playerData;
    SetText(_coinText, std::to_string(player.Coins));
    SetText(_diamondText, std::to_string(player.Diamonds));
    SetText(_highScoreText, BestScoreLabel(player.HighScore));
    SetText(_selfScoreText, std::to_string(player.Score));
    SetText(_actionForceText, ForceLine(player.ActionForce));
    SetText(_carrotCropNumText, Times(player.Carrot));
    SetText(_pepperCropNumText, Times(player.Pepper));
    SetText(_tomatoCropNumText, Times(player.Tomato));
    SetText(_orangeCropNumText, Times(player.Orange));
    SetText(_watermelonCropNumText, Times(player.Watermelon));
    SetText(_harvestPropNumText, Times(player.Harvest));
    SetText(_weedingPropNumText, Times(player.Weeding));
    SetText(_insectPropNumText, Times(player.Insecticide));
    SetText(_stickPropNumText, Times(player.Stick));
}

// Covers currencies and props only. Crops, score and moves left get their texts from the methods
// that change them.
void MainPanel::OnResourceChange(PropTypeEnum resourceType) {
    if (!_playerData) return;
    const PlayerInfo& player = *_playerData;
    switch (resourceType) {
        case PropTypeEnum::Gold: return SetText(_coinText, std::to_string(player.Coins));
        case PropTypeEnum::Diamond: return SetText(_diamondText, std::to_string(player.Diamonds));
        case PropTypeEnum::Stick: return SetText(_stickPropNumText, "X" + std::to_string(player.Stick));
        case PropTypeEnum::Insecticide: return SetText(_insectPropNumText, "X" + std::to_string(player.Insecticide));
        case PropTypeEnum::Weeding: return SetText(_weedingPropNumText, "X" + std::to_string(player.Weeding));
        case PropTypeEnum::Harvest: return SetText(_harvestPropNumText, "X" + std::to_string(player.Harvest));
        default: return;
    }
}

// The busy check stands here and not in ItemClick, which UseClearingProp starts directly after
// checks of its own.
void MainPanel::ItemClickCallBack(std::shared_ptr<ChessInfo> currentInfo) {
    if (currentInfo && !Logic().OperationFlag) StartTask(ItemClick(std::move(currentInfo), false));
}

// The lock is taken and the move begun before the board changes. A chain that is too short removes
// nothing and skips the pests, yet still passes through the clean-up and the end of the move. The
// record is taken by value so that it stays alive across the waits.
Task MainPanel::ItemClick(std::shared_ptr<ChessInfo> currentInfo, bool isAllEliminate) {
    GameLogicMgr& logic = Logic();
    logic.OperationFlag = true;
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) players->BeginMove();
    co_await ManipulateBoomList(currentInfo, isAllEliminate);
    co_await Seconds(kBeforePests);
    co_await MovePest();
    // Written after the pests have settled and before EndMove saves, so that the saved grid is the
    // one on screen.
    if (_playerData) _playerData->ChessInfos = TheBoard().ChessToString();
    // Drops a fixed kind that no refill used, so it can't turn up in a later one.
    _randomChessType = AtlasType::None;
    ClearFlag();
    // Puts the pieces of the chain back from the mask slots into their board slots.
    ChessPointUpCallback();
    co_await EndMoveOrGame();
}

// Judges the board after the refill, when the lock has been released, and takes the lock again
// only for the banner. Without a panel manager the move is still saved, but no result panel opens.
Task MainPanel::EndMoveOrGame() {
    if (!IsGameover()) {
        EndMove();
        co_return;
    }
    GameLogicMgr& logic = Logic();
    logic.OperationFlag = true;  // No move may start under the banner.
    co_await GameOverPanel::Show();
    logic.OperationFlag = false;
    // The last move reaches the file with its result, so that a game that ends is paid for once.
    EndMove();
    if (const Ref<PanelManager> panels = Panels()) panels->ShowPopPanel(PanelEnum::ResultPanel);
}

// Removes the cells in board.sameChessList and refills the open area. isAllEliminate lifts the
// minimum of three, so a prop can clear even a single cell.
Task MainPanel::ManipulateBoomList(std::shared_ptr<ChessInfo> currentInfo, bool isAllEliminate) {
    Board& board = TheBoard();
    std::vector<Board::Cell>& chain = board.sameChessList;
    if (!isAllEliminate && chain.size() < 3) {
        chain.clear();
        // Tells MovePest that nothing was removed, so the pests stay where they are.
        _isEliminate = false;
        co_return;
    }
    _isEliminate = true;
    const int count = static_cast<int>(chain.size());
    // Keys start at 1, because the counter is raised before it is used.
    _eliminateChessCountDic[++_hitCount] = count;
    // The recycled view stays in _chessItemList until a falling or new piece replaces it.
    // ItemsDrop and CreateNewItem therefore judge a cell empty by its board record, never by its
    // view.
    for (const Board::Cell& cell : chain) {
        board.Put(cell->Row, cell->Column, std::make_shared<ChessInfo>());
        if (const Ref<ChessItem> item = _chessItemList[cell->Row][cell->Column])
            _objectPool.RecycleObject(&item->GetObject());
    }
    PlayAudio(kRemovalSound);
    PlayHitEffect(count);
    // Prop clearing passes null here: it earns no score or crops, costs no move and sets no fixed
    // kind for the refill.
    if (currentInfo) {
        const AtlasType kind = currentInfo->AtlasType;
        UpdateScore(kind, count);
        UpdateCrop(kind, count);
        UpdateActionForce(-1);
        if (const Ref<PlayerManager> players = PlayerManager::Instance()) players->ChangeAtlasStatus(kind, count);
        _randomChessType = Board::GenerateFixedChess(kind, count);
    }
    // Read before CheckOpenChess can enlarge the board, so falls and refill cover the area the
    // chain was played in.
    const Area area = Logic().OpenAreaPosition();
    co_await ItemsDrop(area.startRow, area.startColumn, area.endColumn);
    co_await Seconds(kAfterRemoval);
    co_await CreateNewItem(area.startRow, area.startColumn, area.endColumn);
    co_await Seconds(kSettle);
    // The list is emptied only now because chain refers to it directly. A larger area opens last,
    // on the score already raised above and on a board without gaps.
    board.ClearSameItemList();
    CheckOpenChess();
}

// Compacts each column downwards without changing the order of its pieces. target is the lowest
// row not yet filled. With rows 5 and 3 empty, row 4 falls to 5, row 2 to 4, row 1 to 3 and row 0
// to 2, which leaves rows 1 and 0 for CreateNewItem.
Task MainPanel::ItemsDrop(int endRow, int startColumn, int endColumn) {
    Board& board = TheBoard();
    for (int column = startColumn; column <= endColumn; ++column) {
        int target = Board::kSize - 1;
        for (int row = Board::kSize - 1; row >= endRow; --row) {
            const Board::Cell cell = board.At(row, column);
            if (!cell || cell->AtlasType == AtlasType::None) continue;
            if (row != target) {
                const Ref<ChessItem> item = _chessItemList[row][column];
                // The record moves along with its view and must carry its new row, since cell ids
                // and later lookups come from it. The column stays the same.
                cell->Row = target;
                board.Put(target, column, cell);
                board.Put(row, column, std::make_shared<ChessInfo>());
                _chessItemList[target][column] = item;
                _chessItemList[row][column] = nullptr;
                // Row 5 and column 2 give slot 5 * 6 + 2 = 32.
                if (item) Drop(item, target * 6 + column);
            }
            --target;
        }
    }
    // Waits one frame only; the glides run on as tasks of their own.
    co_await NextFrame();
}

// Fills from the bottom row up and pauses after every row, even one with no gaps. An area that
// starts at row 2 takes four rows, so 4 * 0.2 = 0.8 seconds.
Task MainPanel::CreateNewItem(int endRow, int startColumn, int endColumn) {
    Board& board = TheBoard();
    for (int row = Board::kSize - 1; row >= endRow; --row) {
        for (int column = startColumn; column <= endColumn; ++column) {
            const Board::Cell cell = board.At(row, column);
            if (cell && cell->AtlasType != AtlasType::None) continue;
            // The fixed kind is used up by the first empty cell, the leftmost in the lowest row
            // with a gap. The other cells get a kind drawn with the current score.
            AtlasType kind = _randomChessType;
            if (kind != AtlasType::None)
                _randomChessType = AtlasType::None;
            else
                kind = Board::RandomChess(_playerData ? _playerData->Score : 0);
            auto record = std::make_shared<ChessInfo>(row, column, kind, ChessInfo::Open);
            board.Put(row, column, record);
            // The piece starts at its column's entry point and glides down, so _chessStartTrans
            // needs an entry for each open column; a missing one throws.
            const Ref<ChessItem> item = NewPiece(record, _chessStartTrans.at(static_cast<size_t>(column)));
            _chessItemList[row][column] = item;
            Drop(item, row * 6 + column);
        }
        co_await Seconds(kRowPause);
    }
}

// Starts the glide and returns at once. The view's position is updated on arrival, if the view
// still exists. An index outside the slots throws.
void MainPanel::Drop(Ref<ChessItem> item, int parIndex) {
    StartTask(Glide::IntoSlot(&item->GetTransform(), _chessItemTrans.at(static_cast<size_t>(parIndex)), kFall, [item] {
        if (item) item->UpdatePosition();
    }));
}

void MainPanel::UpdatePestMovePath() {
    for (const auto& row : _chessItemList)
        for (const Ref<ChessItem> item : row)
            if (item && item->GetObject().IsActiveSelf() && item->Info()) item->UpdatePestMovePath(-1);
}

// Runs once per removal, since the flag is cleared before the first wait. If the M key starts it
// during a move, the call from ItemClick finds the flag down and does nothing.
Task MainPanel::MovePest() {
    if (!_isEliminate) co_return;
    _isEliminate = false;
    UpdatePestMovePath();
    Board& board = TheBoard();
    board.FindAllPestChess(true);
    // A copy, so the loop keeps its own list while the board changes across the waits.
    const std::vector<Board::Cell> pests = board.pestChessList;
    for (const Board::Cell& pest : pests) {
        const Board::Cell target = board.FindPestMovePath(pest->Row, pest->Column);
        // A pest with nowhere to go stays and leaves no grass behind.
        if (!target) continue;
        const int row = pest->Row, column = pest->Column;
        if (const Ref<ChessItem> eaten = _chessItemList[target->Row][target->Column]) {
            eaten->GetObject().SetActive(false);
            _objectPool.RecycleObject(&eaten->GetObject());
        }
        co_await Seconds(kBeforeEating);

        // A new record is made for the target cell, so the old one keeps the coordinates of the
        // cell being left.
        auto moved = std::make_shared<ChessInfo>(target->Row, target->Column, pest->AtlasType, pest->ChessStatus());
        board.Put(target->Row, target->Column, moved);
        // Must be fetched before the grass takes over this entry below.
        const Ref<ChessItem> pestItem = _chessItemList[row][column];
        if (pestItem) {
            // The view is set up at its old slot with the new record, then glides to the target.
            pestItem->Init(moved, BoardSlot(row, column), GetItemSprite(moved->ChessIcon()),
                           [this](std::shared_ptr<ChessInfo> cell) { ItemClickCallBack(std::move(cell)); });
            _chessItemList[target->Row][target->Column] = pestItem;
            Drop(pestItem, moved->CellId());
        }
        co_await Seconds(kPestStep);

        // The cell left behind is filled at once, so pest moves open no gaps and need no refill.
        auto grass = std::make_shared<ChessInfo>(row, column, AtlasType::Meat, ChessInfo::Open);
        board.Put(row, column, grass);
        _chessItemList[row][column] = NewPiece(grass, BoardSlot(row, column));
    }
    board.ClearPestChessList();
    co_await Seconds(kAfterPests);
}

// Removes one piece outside the chain rules: no score, crop or move cost, and no pest phase,
// because _isEliminate is not set. The falls, refill and end of move are the same as in a normal
// move.
Task MainPanel::KillChessItem(std::shared_ptr<ChessInfo> chessInfo) {
    GameLogicMgr& logic = Logic();
    logic.OperationFlag = true;
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) players->BeginMove();
    Board& board = TheBoard();
    board.Put(chessInfo->Row, chessInfo->Column, std::make_shared<ChessInfo>());
    if (const Ref<ChessItem> item = _chessItemList[chessInfo->Row][chessInfo->Column])
        _objectPool.RecycleObject(&item->GetObject());
    PlayAudio(kRemovalSound);
    const Area area = logic.OpenAreaPosition();
    co_await ItemsDrop(area.startRow, area.startColumn, area.endColumn);
    co_await Seconds(kAfterRemoval);
    co_await CreateNewItem(area.startRow, area.startColumn, area.endColumn);
    co_await Seconds(kSettle);
    if (_playerData) _playerData->ChessInfos = board.ChessToString();
    ClearFlag();
    // The pieces that fall into the pest's place may leave no chain, which ends the game as a move does.
    co_await EndMoveOrGame();
}

void MainPanel::EndMove() {
    if (const Ref<PlayerManager> players = PlayerManager::Instance()) players->EndMove();
}

// Each larger area opens once, when the score reaches its bound; a score equal to the bound is
// enough. One high score can open both in the same call, the smaller first.
void MainPanel::CheckOpenChess() {
    GameLogicMgr& logic = Logic();
    const int score = _playerData ? _playerData->Score : 0;
    const auto open = [&](bool (GameLogicMgr::*isOpen)() const, void (GameLogicMgr::*setOpen)(bool), int bound,
                          Board::Grid& (Board::*generate)(int, int)) {
        if ((logic.*isOpen)() || score < bound) return;
        (logic.board.*generate)(GameConfig::Open55ChessBoard, ChessInfo::Open);
        (logic.*setOpen)(true);
        UpdateChessStatus();
        // Adds to the moves left instead of setting them, as UpdateActionForce sums.
        UpdateActionForce(GameConfig::MaxActionForce);
    };
    open(&GameLogicMgr::IsOpen55ChessBoard, &GameLogicMgr::SetIsOpen55ChessBoard, GameConfig::Open55ChessBoard,
         &Board::Generate55Chessboard);
    open(&GameLogicMgr::IsOpen66ChessBoard, &GameLogicMgr::SetIsOpen66ChessBoard, GameConfig::Open66ChessBoard,
         &Board::Generate66Chessboard);
}

// Gives each view the record that the grid holds now, with the matching sprite, and keeps the
// views themselves.
void MainPanel::UpdateChessStatus() {
    const Board& board = TheBoard();
    for (int row = 0; row < Board::kSize; ++row)
        for (int column = 0; column < Board::kSize; ++column)
            if (const Ref<ChessItem> item = _chessItemList[row][column]) {
                const Board::Cell cell = board.At(row, column);
                if (cell) item->UpdateChessStatus(cell, GetItemSprite(cell->ChessIcon()));
            }
}

// The record gets the new score at once, while the text counts up to it from the old one. Four
// pieces worth 10 each would raise 100 to 140.
void MainPanel::UpdateScore(AtlasType cropType, int eliminateCount) {
    if (eliminateCount <= 0 || !_playerData) return;
    PlayerInfo& player = *_playerData;
    const int before = player.Score;
    player.Score = BoundedSum(player.Score, BoundedProduct(eliminateCount, GameConfig::ChessScore(cropType)));
    player.HighScore = std::max(player.Score, player.HighScore);
    SetText(_highScoreText, BestScoreLabel(player.HighScore));
    _addScoreCotoutine.Start(*this, before, player.Score, [text = _selfScoreText](int shown) {
        if (text) text->SetText(std::to_string(shown));
    });
}

void MainPanel::UpdateCrop(AtlasType resourceType, int addCount) {
    if (!_playerData) return;
    PlayerInfo& player = *_playerData;
    const std::pair<int*, Ref<Text>> crops[] = {{&player.Carrot, _carrotCropNumText},
                                                {&player.Pepper, _pepperCropNumText},
                                                {&player.Tomato, _tomatoCropNumText},
                                                {&player.Orange, _orangeCropNumText},
                                                {&player.Watermelon, _watermelonCropNumText}};
    // Ties the order of the table to the enum: values 2 to 6 map to carrot up to watermelon, so 4
    // gives index 2, tomato. Other kinds have no counter and are ignored.
    const int index = static_cast<int>(resourceType) - 2;
    if (index < 0 || index >= 5) return;
    const auto& [counter, text] = crops[index];
    *counter = BoundedSum(*counter, addCount);
    SetText(text, Times(*counter));
}

void MainPanel::UpdateActionForce(int actionForce) {
    if (!_playerData) return;
    // Never falls below zero: 0 with -1 stays 0. There is no upper limit here.
    _playerData->ActionForce = std::max(BoundedSum(_playerData->ActionForce, actionForce), 0);
    SetText(_actionForceText, ForceLine(_playerData->ActionForce));
}

// The effect number picks both the sound and the picture. Outside 0 to 2 nothing happens; with no
// picture assigned, the sound still plays.
void MainPanel::PlayHitEffect(int hit) {
    const int effect = Board::GetEffectByHit(hit);
    if (effect < 0 || effect > 2) return;
    PlayAudio(effect);
    const auto picture = static_cast<size_t>(effect);
    if (picture < _hitEffectImgList.size() && _hitEffectImgList[picture])
        StartTask(ShowFor(&_hitEffectImgList[picture]->GetObject(), kEffectShown));
}

// Asks for the manager itself instead of using Logic, so a missing manager or sound means silence,
// not an exception.
void MainPanel::PlayAudio(int audioIndex) const {
    const Ref<GameLogicMgr> logic = GameLogicMgr::Instance();
    if (logic && audioIndex >= 0 && audioIndex < static_cast<int>(_audioSrc.size()))
        logic->Sound().PlaySound(_audioSrc[static_cast<size_t>(audioIndex)]);
}

// Without a record only the board decides; with one, running out of moves ends the game even if
// chains remain.
bool MainPanel::IsGameover() {
    if (_playerData && _playerData->ActionForce <= 0) return true;
    return !IsEliminateChess();
}

bool MainPanel::IsEliminateChess() {
    return TheBoard().HasChain(Logic().OpenAreaPosition());
}

// Releases the busy lock and disarms the props together, so it belongs after the board has
// settled.
void MainPanel::ClearFlag() {
    _hitCount = 0;
    _eliminateChessCountDic.clear();
    GameLogicMgr& logic = Logic();
    logic.WeedingFlag = logic.InsectFlag = logic.StickFlag = logic.OperationFlag = false;
}

// Splits a cell id back into row and column: 13 is row 2, column 1. Outside 0 to 35 the result is
// null.
Ref<ChessItem> MainPanel::GetChessItem(int index) const {
    if (index < 0 || index >= 36) return nullptr;
    return _chessItemList[index / 6][index % 6];
}

void MainPanel::HideChessChooseFlag(int index, bool isShow) const {
    if (const Ref<ChessItem> item = GetChessItem(index)) item->SetChooseFlag(isShow);
}

void MainPanel::HideAllChooseFlag() const {
    for (int id = 0; id < 36; ++id) HideChessChooseFlag(id, false);
}

// Reparents the cells of atlasChessList between the board and mask slots with the same id. World
// placement is kept, so the pieces don't jump on screen.
void MainPanel::MoveChessToMask(bool mask) const {
    for (const Board::Cell& cell : TheBoard().atlasChessList) {
        const Ref<ChessItem> item = GetChessItem(cell->CellId());
        const std::vector<Ref<Transform>>& slots = mask ? _chessMaskTrans : _chessItemTrans;
        if (item && static_cast<size_t>(cell->CellId()) < slots.size())
            item->GetTransform().SetParent(slots[static_cast<size_t>(cell->CellId())], Keep::World);
    }
}

// The pieces go back first, because the list that is cleared next names them.
void MainPanel::ChessPointUpCallback() const {
    MoveChessToMask(false);
    TheBoard().ClearAtlasChessList();
}

// Icon numbers start at 1, so icon 1 is the first image; 0 or a number past the end gives null.
std::shared_ptr<Sprite> MainPanel::GetItemSprite(int spriteIndex) const {
    if (spriteIndex < 1 || spriteIndex > static_cast<int>(_chessImages.size())) return nullptr;
    return _chessImages[static_cast<size_t>(spriteIndex - 1)];
}

void MainPanel::ReturnGame() {
    GameLogicMgr& logic = Logic();
    logic.PlayClickAudio();
    if (logic.OperationFlag) return;
    if (logic.IsPropUsing()) return TopTip::ShowText(kPropArmed);
    if (const Ref<PanelManager> panels = Panels()) panels->ShowPopPanel(PanelEnum::LogoutPanel);
}

void MainPanel::ShowShop() {
    Logic().PlayClickAudio();
    if (const Ref<PanelManager> panels = Panels()) panels->ShowPopPanel(PanelEnum::ShopPanel);
}

// The caller must have checked _playerData.
void MainPanel::TakePropUse() {
    _playerData->LeftPropCount = std::max(_playerData->LeftPropCount - 1, 0);
}

// Trades one harvest for one extra move without starting a move on the board. All refusals come
// before the spending, so a full counter costs nothing.
void MainPanel::HarvestClick() {
    GameLogicMgr& logic = Logic();
    logic.PlayClickAudio();
    if (logic.OperationFlag || !_playerData) return;
    PlayerInfo& player = *_playerData;
    if (player.Harvest <= 0) return ShowShop();
    if (player.ActionForce >= GameConfig::MaxActionForce) return TopTip::ShowText(kForceFull);
    if (player.LeftPropCount <= 0) return TopTip::ShowText(kNoPropUses);
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    // Held to the end of the method, so it spans both the harvest spent and the move gained.
    const auto change = players->WholeChange();
    ResourceTool::Instance().SubResource(player, PropTypeEnum::Harvest, 1);
    players->ChangeBesideMove([](PlayerInfo& record) {
        record.LeftPropCount = std::max(record.LeftPropCount - 1, 0);
        record.ActionForce = std::min(record.ActionForce + 1, GameConfig::MaxActionForce);
    });
    SetText(_actionForceText, ForceLine(player.ActionForce));
}

// Checks in a fixed order: a player with no prop is sent to the shop before the limit on uses is
// looked at. True means that the prop may be spent.
bool MainPanel::PreviewUseProp(int propNum) {
    GameLogicMgr& logic = Logic();
    if (logic.OperationFlag || !_playerData) return false;
    if (logic.IsPropUsing()) {
        TopTip::ShowText(kPropArmed);
        return false;
    }
    if (propNum <= 0) {
        ShowShop();
        return false;
    }
    if (_playerData->LeftPropCount > 0) return true;
    TopTip::ShowText(kNoPropUses);
    return false;
}

void MainPanel::UseClearingProp(PropTypeEnum prop, ChessType group, bool GameLogicMgr::* flag) {
    GameLogicMgr& logic = Logic();
    logic.PlayClickAudio();
    if (!_playerData || !PreviewUseProp(*ResourceTool::FieldOf(*_playerData, prop))) return;
    // Looked up before anything is spent, so a prop with no target on the board is kept.
    if (!logic.board.IsChessTypeChess(group)) return TopTip::ShowText(group == ChessType::Meat ? kNoGrass : kNoPests);
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // The move that follows spends it; an armed stick counts as begun, so that a close before its pest gives it back.
    players->BeginMove(prop);
    {
        const auto change = players->WholeChange();
        logic.OperationFlag = false;
        logic.*flag = true;
        ResourceTool::Instance().SubResource(*_playerData, prop, 1);
        TakePropUse();
    }
    // The stick only arms here: its flag stays set until ClearFlag, which KillChessItem calls
    // after the removal.
    if (prop == PropTypeEnum::Stick) return;
    logic.board.KillAllChessType(group);
    // Null and true make this a removal without reward, move cost or minimum size.
    StartTask(ItemClick(nullptr, true));
}

void MainPanel::WeedingClick() {
    UseClearingProp(PropTypeEnum::Weeding, ChessType::Meat, &GameLogicMgr::WeedingFlag);
}

void MainPanel::InsectClick() {
    UseClearingProp(PropTypeEnum::Insecticide, ChessType::Weapon, &GameLogicMgr::InsectFlag);
}

void MainPanel::StickClick() {
    UseClearingProp(PropTypeEnum::Stick, ChessType::Weapon, &GameLogicMgr::StickFlag);
}

// Lowers both area flags so that the new game can open them again, and saves last, once record,
// views and texts are set.
void MainPanel::RestartGame() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    players->ResetPlayerInfo();
    GameLogicMgr& logic = Logic();
    logic.SetIsOpen55ChessBoard(false);
    logic.SetIsOpen66ChessBoard(false);
    InitGame();
    InitPlayerData();
    players->SavePlayer();
}

// Lists the members filled from content; the slot lists, sounds and pool are built in OnCreate
// instead.
REFLECT(MainPanel, Component) {
    type.field("_chessImages", &MainPanel::_chessImages, Content)
        .field("_chessPrefab", &MainPanel::_chessPrefab, Content)
        .field("_returnBtn", &MainPanel::_returnBtn, Content)
        .field("_addCoinBtn", &MainPanel::_addCoinBtn, Content)
        .field("_addDiamondBtn", &MainPanel::_addDiamondBtn, Content)
        .field("_harvestBtn", &MainPanel::_harvestBtn, Content)
        .field("_weedingBtn", &MainPanel::_weedingBtn, Content)
        .field("_insectBtn", &MainPanel::_insectBtn, Content)
        .field("_stickBtn", &MainPanel::_stickBtn, Content)
        .field("_coinText", &MainPanel::_coinText, Content)
        .field("_diamondText", &MainPanel::_diamondText, Content)
        .field("_carrotCropNumText", &MainPanel::_carrotCropNumText, Content)
        .field("_pepperCropNumText", &MainPanel::_pepperCropNumText, Content)
        .field("_tomatoCropNumText", &MainPanel::_tomatoCropNumText, Content)
        .field("_orangeCropNumText", &MainPanel::_orangeCropNumText, Content)
        .field("_watermelonCropNumText", &MainPanel::_watermelonCropNumText, Content)
        .field("_highScoreText", &MainPanel::_highScoreText, Content)
        .field("_selfScoreText", &MainPanel::_selfScoreText, Content)
        .field("_actionForceText", &MainPanel::_actionForceText, Content)
        .field("_harvestPropNumText", &MainPanel::_harvestPropNumText, Content)
        .field("_weedingPropNumText", &MainPanel::_weedingPropNumText, Content)
        .field("_insectPropNumText", &MainPanel::_insectPropNumText, Content)
        .field("_stickPropNumText", &MainPanel::_stickPropNumText, Content)
        .field("_hitEffectImgList", &MainPanel::_hitEffectImgList, Content)
        .field("_chessStartTrans", &MainPanel::_chessStartTrans, Content)
        .field("_dragComponent", &MainPanel::_dragComponent, Content);
}

}  // namespace helvon::nibbet
