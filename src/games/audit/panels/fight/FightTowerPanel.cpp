/*
 * Shows the tower's chapters and rounds and takes a tapped round through its fight and back.
 * OnShow opens the highest chapter reached, and RefreshRightRoundInfo redraws tabs, map and counts
 * from the store, with TowerRules deciding how each round looks. A tap on an open round asks
 * TowerRules to start it, hides the tower, shows the fight overlay and starts the fight. The
 * fight's end callback fills the result pop-up, whose own close callback shows the tower again.
 * `currentChapter` and `topChapter` are shared by the list, the map and the taps, and both count
 * from 0.
 */
#include "games/audit/panels/fight/FightTowerPanel.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/ui/graphics/Image.h"
#include "games/audit/panels/AuditMainPanel.h"
#include "games/audit/panels/BuyCountPopPanel.h"
#include "games/audit/panels/fight/CommonFightPanel.h"
#include "games/audit/panels/fight/FightResultPopPanel.h"
#include "games/audit/panels/shop/AuditShopPopPanel.h"
#include "games/audit/panels/shop/AuditVip1stPopPanel.h"
#include "games/audit/scene/SingleGamePanelManager.h"
#include "games/audit/stage/AuditTBFight.h"
#include "games/audit/tower/TowerRules.h"
#include "shell/text/ZuTranslator.h"
#include "uitoolkit/lists/ZuLoopDrag.h"

namespace helvon::DrovicGame {
namespace {

// Text ids. `kUnlocksAt` takes the level needed and `kTries` the tries left; `kResultName` and
// `kFightName` take a chapter and a round, both counted from 1.
constexpr int kUnlocksAt = 10217;
constexpr int kAlreadyCleared = 10218;
constexpr int kBeatTheOneBefore = 10219;
constexpr int kResultName = 10223;
constexpr int kFightName = 10224;
constexpr int kTries = 16512;
constexpr int kBuyTries = 10226;

// Needs the manager to exist, as the instance is dereferenced without a check.
SingleGamePanelManager& Panels() {
    return *SingleGamePanelManager::Instance();
}

// A dark grey, 69 of 255 in each colour and fully opaque, laid over the enemy's picture while its
// round is locked.
constexpr Color kLockedIcon{0.27058825F, 0.27058825F, 0.27058825F, 1};

// The picture of the round's enemy: that of the first pet of its enemy row.
const GamePetConf* BossOf(const AuditTables& tables, int level) {
    // `level` is the row number across the whole tower, chapter * ROUND_COUNT_CHAPTER + round,
    // both from 0. The result is null when the tower row, the enemy row or its first pet is
    // missing.
    const SingleGameFightTowerConf* row = tables.GetTower(level);
    const SingleGameEnemyConf* enemy = row ? tables.GetEnemyConf(row->EnemyID) : nullptr;
    return enemy && !enemy->petList.empty() ? tables.GetPetConf(enemy->petList[0].cardid) : nullptr;
}

std::string StarsText(int stars) {
    std::string text;
    for (int k = 1; k <= 3; ++k) text += k <= stars ? "★" : "☆";
    return text;
}

}  // namespace

void FightTowerPanel::OnCreate() {
    SingleGamePanelManager::AddClick(ReturnBtn, [this] { OnReturnBtnClick(); });
    SingleGamePanelManager::AddClick(AddChallengCountBtn, [this] { OnAddChallengCountClick(); });
    SingleGamePanelManager::AddClick(DiamondAddBtn, [this] { OnAddDiamondClick(); });
    SingleGamePanelManager::AddClick(ShopBtn, [this] { OnShopBtnClick(); });
    // The list may be missing from the scene, so every later use checks `chapterList_` first.
    if (const Ref<SceneObject> list = Part("Chapters")) chapterList_ = list->GetComponent<ZuLoopDrag>();
    if (chapterList_) {
        if (leftBtnPrefab) chapterList_->LoadPrefab(leftBtnPrefab);
        chapterList_->AddUpdateItemInfo([this](Ref<SceneObject> item, int index) { OnUpdateItems(item, index); });
    }
    for (int r = 0; r < ROUND_COUNT_CHAPTER; ++r) {
        // `r` is captured by value, so each node keeps its own round, from 0, while the node names
        // count from 1.
        Click("Map/Round" + std::to_string(r + 1), [this, r] { OnClickChapterIcon(r); });
    }
}

void FightTowerPanel::Show() {
    SingleGamePanelManager::Instance()->Show(PanelEnum::FightTowerPanel);
    OnShow();
}

void FightTowerPanel::OnShow() {
    // Starts the wait during which OnClickChapterIcon ignores taps.
    shownAt_ = Time::GameTime();
    Config_FightTower = &Store().Tables().FightTowerConfigList;
    topChapter = TowerRules(Store()).TopChapter();
    // Each showing goes back to the highest chapter reached, also after a fight in an earlier one.
    currentChapter = topChapter;
    if (chapterList_) chapterList_->SetmaxIndex(Store().Tables().ChapterCount());
    RefreshRightRoundInfo();
}

void FightTowerPanel::OnReturnBtnClick() {
    Panels().mainPanel->Show();
}

void FightTowerPanel::OnAddChallengCountClick() {
    Panels().buyCountPopPanel->ShowWithParams(Translate(kBuyTries), 0, {100, 200, 300},
                                              [this](int count, int64_t total) {
                                                  // Redrawn only if the purchase went through;
                                                  // otherwise the diamonds and tries on screen still
                                                  // hold.
                                                  if (TowerRules(Store()).BuyTries(count, total))
                                                      RefreshRightRoundInfo();
                                              });
}

void FightTowerPanel::OnAddDiamondClick() {
    Panels().vipPopPanel->Show(ShowVIPPanelType::Diamond);
}

void FightTowerPanel::OnShopBtnClick() {
    Panels().shopPopPanel->Show();
}

void FightTowerPanel::OnLockClick() {
    AuditFeedback::Tell(Store().feedback.tip, kBeatTheOneBefore);
}

void FightTowerPanel::OnClickBtnAlreadyCleared() {
    AuditFeedback::Tell(Store().feedback.tip, kAlreadyCleared);
}

// A chapter's tab, counted from 1 by the list: its name, whether it is shown, and a lock until the chapter before is
// beaten.
void FightTowerPanel::OnUpdateItems(const Ref<SceneObject>& tab, int index) {
    // The list's index 3 is chapter 2 here. An index outside the table leaves the tab as it was.
    const int c = index - 1;
    if (!tab || c < 0 || c >= Store().Tables().ChapterCount()) return;
    tab->SetName("Chapter" + std::to_string(c + 1));
    // A chapter takes its name from the row of its first round: with ten rounds, chapter 2 reads
    // row 20.
    const SingleGameFightTowerConf* first = Store().Tables().GetTower(c * ROUND_COUNT_CHAPTER);
    SetTextOf(tab, first ? Translate(first->ChapterName, c + 1) : "");
    SetShownOf(tab, "Selected", c == currentChapter);
    SetShownOf(tab, "Lock", c > topChapter);
    // The list reuses its tabs, so each update binds the chapter that the tab stands for now.
    SingleGamePanelManager::AddClick(tab, [this, c] { OnLevelButtonClick(c); });
}

void FightTowerPanel::OnLevelButtonClick(int c) {
    // Leaves before `currentChapter` changes, so a tap on a locked tab keeps the map as it is. The
    // highest chapter itself is open.
    if (c > topChapter) return OnLockClick();
    currentChapter = c;
    RefreshRightRoundInfo();
}

// The nodes are the same for every chapter, so each pass has to write or clear what the chapter
// shown before left on them.
void FightTowerPanel::RefreshRightRoundInfo() {
    const TowerRules tower(Store());
    const AuditTables& tables = Store().Tables();
    // Updates the tabs too, since the selected mark and the locks depend on the two chapter
    // fields.
    if (chapterList_) chapterList_->UpdateCurrentPanel(tables.ChapterCount());
    const SingleGameFightTowerConf* first = tables.GetTower(currentChapter * ROUND_COUNT_CHAPTER);
    SetText("Map/Title", first ? Translate(first->ChapterName, currentChapter + 1) : "");
    for (int i = 0; i < ROUND_COUNT_CHAPTER; ++i) {
        const std::string node = "Map/Round" + std::to_string(i + 1);
        const std::optional<RoundLook> look = tower.Look(currentChapter, i);
        const FightTowerRoundData* round = Player().GetFightTowerData(currentChapter, i);
        // A round for which TowerRules gives no look is treated as locked. The comparisons with
        // `look` below are then false, so such a node shows neither the cleared nor the open part.
        const bool locked = !look || *look == RoundLook::LockedByLevel || *look == RoundLook::LockedByProgress;
        SetText(node + "/Label", std::to_string(currentChapter + 1) + "-" + std::to_string(i + 1));
        if (look == RoundLook::Cleared && round) {
            SetChapterPassStar(i, round->Stars);
        } else if (round) {
            SetChapterOpenStar(i, round->Stars);
        } else {
            // A round without a record gets its stars cleared, or those of the chapter shown
            // before would stay.
            SetText(node + "/Stars", "");
        }
        SetShown(node + "/Lock", locked);
        SetShown(node + "/Cleared", look == RoundLook::Cleared);
        SetShown(node + "/Open", look == RoundLook::Open);
        const SingleGameFightTowerConf* row = tables.GetTower(currentChapter * ROUND_COUNT_CHAPTER + i);
        // Only a lock by level has a text; a lock by progress empties it.
        SetText(node + "/Lock/Text",
                look == RoundLook::LockedByLevel && row ? Translate(kUnlocksAt, row->UnLockLevel) : "");
        if (const Ref<SceneObject> fill = Part(node + "/Bar/Fill")) {
            // BarWidth is in the units of `kBarWidth`, so the quotient is the share that the image
            // fills: half the width gives 0.5.
            fill->GetComponent<Image>()->SetFillAmount(tower.BarWidth(currentChapter, i) / TowerRules::kBarWidth);
        }
        SetShown(node + "/Bar", look == RoundLook::Open);
        if (const GamePetConf* boss = BossOf(tables, currentChapter * ROUND_COUNT_CHAPTER + i)) {
            SetImageOf(Part(node), "Boss", TextureTag::FightTower2, boss->iconName);
        }
        if (const Ref<SceneObject> icon = Part(node + "/Boss")) {
            // White takes the grey off again when the node goes from a locked round to an unlocked
            // one.
            icon->GetComponent<Image>()->SetColor(locked ? kLockedIcon : Color::White());
        }
        SetLineActive(i, locked);
    }
    UpdateChallengeCount();
}

void FightTowerPanel::UpdatePanel() {
    RefreshRightRoundInfo();
}

void FightTowerPanel::SetChapterOpenStar(int objIndex, int star) {
    SetStars(objIndex, star);
}

void FightTowerPanel::SetChapterPassStar(int objIndex, int star) {
    SetStars(objIndex, star);
}

void FightTowerPanel::SetLineActive(int index, bool val) {
    // Ten nodes have nine lines, 0 to 8. RefreshRightRoundInfo also calls this for node 9, which
    // stops here, as does an index past the end of a shorter list.
    if (index < 0 || index >= ROUND_COUNT_CHAPTER - 1 || index >= static_cast<int>(LineGroupGray.size())) return;
    if (LineGroupGray[index]) LineGroupGray[index]->SetActive(val);
}

void FightTowerPanel::SetStars(int objIndex, int star) {
    // A count outside 0 to 3 is logged and the node keeps the text it had.
    if (star < 0 || star > 3) {
        Log::Error("星数错误:{}", star);
        return;
    }
    SetText("Map/Round" + std::to_string(objIndex + 1) + "/Stars", StarsText(star));
}

void FightTowerPanel::UpdateChallengeCount() {
    SetTextOf(DiamondCount, std::to_string(Player().diamonds));
    SetTextOf(reMainChallengCount, Translate(kTries, Player().PlayerIntAttr_PlateauChallengeCount));
}

// Everything that can refuse the tap comes first, so a refused one leaves the tower on screen and
// starts no fight.
void FightTowerPanel::OnClickChapterIcon(int round) {
    // A tap that reaches the tower while a fight is showing starts no other.
    const Ref<AuditTBFight> fight = AuditTBFight::Instance();
    const Ref<CommonFightPanel> overlay = Panels().commonFightPanel;
    if (!fight || !overlay || overlay->GetObject().IsActiveInHierarchy() || fight->IsFighting()) return;
    if (Time::GameTime() - shownAt_ < kSettleAfterShow) return;
    const std::optional<RoundLook> look = TowerRules(Store()).Look(currentChapter, round);
    if (!look) return;
    if (*look == RoundLook::Cleared) return OnClickBtnAlreadyCleared();
    // Both kinds of lock, by level and by progress, end here with the same tip.
    if (*look != RoundLook::Open) return OnLockClick();
    // Start can still refuse an open round; nothing on screen has changed by then.
    const std::optional<TowerFight> start = TowerRules(Store()).Start(currentChapter, round);
    if (!start) return;
    // The same number that names the stage in the endless chain, one past the last enemy.
    Panels().mainPanel->SetLevel(Player().lastEnemyId + 1);
    Hide();
    overlay->ShowWithInfo(CommonFightPanel::InfoOf(start->enemyId, start->level,
                                                   Translate(kFightName, start->chapter + 1, start->round + 1)));
    // The callback runs after this method has returned, so it keeps its own copy of `start`. It
    // also holds `this`, so the panel has to outlive the fight.
    fight->StartOneFightTowerWar(
        start->enemyId, start->level, start->chapter, start->round, [this, start = *start](const FightEndArgs& end) {
            if (const Ref<CommonFightPanel> shown = Panels().commonFightPanel) {
                shown->Hide();
            }
            // The stars come from the player's record, not from the fight's end, so the round must
            // be booked before this callback runs. A lost fight shows 0 whatever the record holds.
            const FightTowerRoundData* booked = Player().GetFightTowerData(start.chapter, start.round);
            const Ref<FightResultPopPanel> result = Panels().FightResultPopPanel();
            if (!result) return;
            result->mResult = FightResult{.isPlayerWin = end.isPlayerWin,
                                          .DungeonName = Translate(kResultName, start.chapter + 1, start.round + 1),
                                          .stars = end.isPlayerWin && booked ? booked->Stars : 0};
            // Both the result and this callback are set before Show, which draws from the result
            // at once.
            result->mCloseCallback = [this] { Show(); };
            result->Show();
        });
}

REFLECT(FightTowerPanel, BasePanel) {
    // `LineGroupGray` has to be filled in node order, because SetLineActive uses the node's number
    // as its index.
    type.field("leftBtnPrefab", &FightTowerPanel::leftBtnPrefab, Content)
        .field("DiamondCount", &FightTowerPanel::DiamondCount, Content)
        .field("reMainChallengCount", &FightTowerPanel::reMainChallengCount, Content)
        .field("AddChallengCountBtn", &FightTowerPanel::AddChallengCountBtn, Content)
        .field("DiamondAddBtn", &FightTowerPanel::DiamondAddBtn, Content)
        .field("ShopBtn", &FightTowerPanel::ShopBtn, Content)
        .field("ReturnBtn", &FightTowerPanel::ReturnBtn, Content)
        .field("LineGroupGray", &FightTowerPanel::LineGroupGray, Content);
}

}  // namespace helvon::DrovicGame
