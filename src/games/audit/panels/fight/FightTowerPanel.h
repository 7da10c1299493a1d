#pragma once

// The tower: its chapters in a recycling list, the ten rounds of the chosen one, the tries left, and the start of a
// fight.

#include "games/audit/panels/BasePanel.h"
#include "uitoolkit/lists/ZuLoopDrag.h"

namespace helvon::DrovicGame {

class FightTowerPanel : public BasePanel {
public:
    static constexpr int ROUND_COUNT_CHAPTER = AuditTables::kRoundsPerChapter;

    void Show() override;
    void OnShow() override;
    // The diamonds and tries in the top row, written again after any grant or payment while the tower shows.
    void UpdateChallengeCount();
    // The map and the tries again, for a control of the scene.
    void UpdatePanel();
    // The stars of node `objIndex` (0 to 9) in its open and its cleared look, which share one row of stars.
    void SetChapterOpenStar(int objIndex, int star);
    void SetChapterPassStar(int objIndex, int star);
    // The grey cover of the line from node `index` to the next, shown while that node is locked; the last node has
    // no line.
    void SetLineActive(int index, bool val);

    Ref<SceneObject> leftBtnPrefab;  // The chapter list's item.
    Ref<SceneObject> DiamondCount, reMainChallengCount;
    Ref<SceneObject> AddChallengCountBtn, DiamondAddBtn, ShopBtn, ReturnBtn;
    std::vector<Ref<SceneObject>> LineGroupGray;  // Line k between nodes k and k + 1.

private:
    void OnCreate() override;
    void RefreshRightRoundInfo();
    void OnUpdateItems(const Ref<SceneObject>& item, int index);
    void OnLevelButtonClick(int chapter);
    void OnClickChapterIcon(int round);
    void OnAddChallengCountClick();
    void OnAddDiamondClick();
    void OnShopBtnClick();
    void OnReturnBtnClick();
    void OnLockClick();
    void OnClickBtnAlreadyCleared();
    void SetStars(int objIndex, int star);

    // A round takes no tap for a moment after the tower shows, so that the second tap of a double tap on what opened
    // it, the hub's door or a fight's result, which comes well after the game's click debounce, does not start the
    // round that lies below it and use a try.
    static constexpr float kSettleAfterShow = 0.4F;
    float shownAt_ = -kSettleAfterShow;

    Ref<ZuLoopDrag> chapterList_;
    const std::vector<SingleGameFightTowerConf>* Config_FightTower = nullptr;
    int topChapter = 0;
    int currentChapter = 0;
};

}  // namespace helvon::DrovicGame
