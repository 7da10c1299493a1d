#pragma once

// The play screen. It builds or restores the board's 36 piece views, plays each move as a timed sequence (removal,
// falls, refill, ring opening, pests), keeps the texts in step with the record and runs the prop buttons. While a
// move runs, the busy flag of the board refuses input.

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "games/common/CappedPool.h"
#include "games/common/ScoreCountUp.h"
#include "games/nibbet/board/Board.h"
#include "games/nibbet/board/Offers.h"

namespace helvon {
class AudioSource;
class Button;
class Image;
class Sprite;
class Text;
}  // namespace helvon

namespace helvon::nibbet {

class ChessDragComponent;
class ChessItem;
class GameLogicMgr;
struct PlayerInfo;

class MainPanel : public Component {
public:
    void ItemClickCallBack(std::shared_ptr<ChessInfo> currentInfo);
    Task ItemClick(std::shared_ptr<ChessInfo> currentInfo, bool isAllEliminate);
    Task KillChessItem(std::shared_ptr<ChessInfo> chessInfo);
    Task MovePest();
    void InitGame();
    void InitPlayerData();
    void RestartGame();

    void ReturnGame();
    void ShowShop();
    void HarvestClick();
    void WeedingClick();
    void InsectClick();
    void StickClick();

    Ref<ChessItem> GetChessItem(int index) const;
    void HideChessChooseFlag(int index, bool isShow) const;
    void HideAllChooseFlag() const;
    void ChessPointDownCallback() const { MoveChessToMask(true); }
    void ChessPointUpCallback() const;
    std::shared_ptr<Sprite> GetItemSprite(int spriteIndex) const;
    bool IsGameover();

    std::vector<std::shared_ptr<Sprite>> _chessImages;
    Ref<SceneObject> _chessPrefab;
    Ref<Button> _returnBtn, _addCoinBtn, _addDiamondBtn, _harvestBtn, _weedingBtn, _insectBtn, _stickBtn;
    Ref<Text> _coinText, _diamondText, _carrotCropNumText, _pepperCropNumText, _tomatoCropNumText, _orangeCropNumText,
        _watermelonCropNumText, _highScoreText, _selfScoreText, _actionForceText, _harvestPropNumText,
        _weedingPropNumText, _insectPropNumText, _stickPropNumText;
    std::vector<Ref<Image>> _hitEffectImgList;
    std::vector<Ref<Transform>> _chessStartTrans;
    Ref<ChessDragComponent> _dragComponent;

private:
    using Items = std::array<std::array<Ref<ChessItem>, Board::kSize>, Board::kSize>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    Task ManipulateBoomList(std::shared_ptr<ChessInfo> currentInfo, bool isAllEliminate);
    Task ItemsDrop(int endRow, int startColumn, int endColumn);
    Task CreateNewItem(int endRow, int startColumn, int endColumn);
    void Drop(Ref<ChessItem> item, int parIndex);
    Ref<ChessItem> NewPiece(std::shared_ptr<ChessInfo> info, Ref<Transform> place);
    void UpdatePestMovePath();
    void CheckOpenChess();
    void UpdateChessStatus();
    void UpdateScore(AtlasType cropType, int eliminateCount);
    void UpdateCrop(AtlasType resourceType, int addCount);
    void UpdateActionForce(int actionForce);
    void PlayHitEffect(int hit);
    void PlayAudio(int audioIndex) const;
    bool IsEliminateChess();
    void ClearFlag();
    // Saves the move that ends.
    void EndMove();
    // Ends the move, or the game when no move is left: its banner, then the result.
    Task EndMoveOrGame();
    void MoveChessToMask(bool mask) const;
    void OnResourceChange(PropTypeEnum resourceType);
    // The common gate of weeding, insecticide and stick.
    bool PreviewUseProp(int propNum);
    void UseClearingProp(PropTypeEnum prop, ChessType group, bool GameLogicMgr::* flag);
    void TakePropUse();

    Ref<Transform> BoardSlot(int row, int column) const;
    Board& TheBoard() const;
    GameLogicMgr& Logic() const;

    std::vector<Ref<Transform>> _chessItemTrans;
    std::vector<Ref<Transform>> _chessMaskTrans;
    std::shared_ptr<Board::Grid> _chessInfoList;
    Items _chessItemList;
    CappedPool _objectPool;
    PlayerInfo* _playerData = nullptr;
    int _hitCount = 0;
    std::map<int, int> _eliminateChessCountDic;
    bool _isEliminate = false;
    AtlasType _randomChessType = AtlasType::None;
    ScoreCountUp _addScoreCotoutine;
    std::vector<Ref<AudioSource>> _audioSrc;
    Subscription resourceSubscription_;
};

}  // namespace helvon::nibbet
