#pragma once

// The play screen. A tap adds one to a piece; three or more equal pieces that touch then merge into it, the pieces
// above fall, new ones drop in, and any group of three that forms merges by itself. A tap that makes no group costs
// a hit point, and each further step of a chain gives one back. While a sequence runs, taps and props are refused.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "games/common/CappedPool.h"
#include "games/common/ScoreCountUp.h"
#include "games/jovara/board/ChessBoard.h"
#include "games/jovara/economy/ResourceTypeEnum.h"

namespace helvon {
class AudioSource;
class Button;
class Sprite;
class Text;
}  // namespace helvon

namespace helvon::jovara {

class ChessItem;
class GameLogicMgr;
struct MyPlayer;

class MainPanel : public Component {
public:
    // The sound objects under "Container/Audio" that the play screen plays by name.
    struct AudioName {
        static constexpr const char* GreatAudio = "GreatAudio";
        static constexpr const char* PrefectAudio = "PrefectAudio";
        static constexpr const char* UnbelieveAudio = "UnbelieveAudio";
        static constexpr const char* EliminateAudio = "EliminateAudio";
    };

    void RestartGame();
    void InitPlayerData();
    void ReviveGame() { InitPlayerData(); }
    void ItemClickCallBack(const ChessInfo& info);
    std::shared_ptr<Sprite> GetItemSprite(int index) const;
    Task KillChessItem(ChessInfo info);
    void PrintChessInfo() const;
    // Marks the prop that waits for the next tap.
    void ShowArmed() const;

    // The view of a cell, for tests and drives.
    Ref<ChessItem> ItemAt(Cell cell) const { return _chessItemList.at(cell.row).at(cell.column); }
    bool IsDropping() const;

    std::vector<std::shared_ptr<Sprite>> _chessImages;
    Ref<SceneObject> _chessItemPrefab;
    std::vector<Ref<SceneObject>> _hpImgList;
    std::vector<Ref<Transform>> _chessStartTrans;
    Ref<Button> _returnBtn;
    Ref<Button> _reduceOneBtn;
    Ref<Button> _addTwoBtn;
    Ref<Button> _hammerBtn;
    Ref<Button> _heartBtn;
    Ref<Text> _highScoreText;
    Ref<Text> _selfScoreText;
    Ref<Text> _reduce1PropNumText;
    Ref<Text> _add2PropNumText;
    Ref<Text> _hammerPropNumText;
    Ref<Text> _heartPropNumText;
    std::vector<Ref<SceneObject>> _hitEffectImgList;
    Ref<SceneObject> _hitAreaGo;
    Ref<Text> _hitCountText;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

private:
    using Views = std::array<std::array<Ref<ChessItem>, ChessBoard::kColumns>, ChessBoard::kRows>;

    GameLogicMgr& Logic() const;
    ChessBoard& Board() const;
    Ref<Transform> Slot(Cell cell) const;

    void InitGame();
    Ref<ChessItem> NewView(const ChessInfo& info, Ref<Transform> parent);
    Task ItemClick(ChessInfo info);
    Task ManipulateBoomList(Cell anchor);
    Task ItemsDrop();
    Task CreateNewItem();
    Task AutoEliminateChess();
    Task OnEliminateFail();
    void EndSequence();
    // Saves keep the game from before the sequence until it ends.
    void BeginMove();
    void ClearFlag();
    void UpdateScore();
    void RefreshHp();
    void PlayHitEffect(int hit);
    void PlayAudio(const std::string& name) const;

    void UseProp(ResourceTypeEnum stock, bool GameLogicMgr::* flag);
    void HeartClick();
    void ReturnGame();
    void OnResourceChange(ResourceTypeEnum type);

    std::vector<Ref<Transform>> _chessItemTrans;
    Views _chessItemList;
    CappedPool _objectPool;
    MyPlayer* _playerData = nullptr;
    int _hitCount = 0;
    std::map<int, int> _eliminateChessCountDic;
    bool _isAutoEliminate = false;
    std::map<std::string, Ref<AudioSource>> _audioSrc;
    ScoreCountUp scoreTicker_;
    Subscription resourceChanges_;
};

}  // namespace helvon::jovara
