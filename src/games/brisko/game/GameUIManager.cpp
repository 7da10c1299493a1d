/*
 * Carries traffic between the board and the panels around it: the board reports points, merge
 * chains and a lost game here, and the prop buttons pass through here to PropertyManager. Panels
 * and overlays are checked before use, so score and rewards still reach the record when a panel is
 * absent. The armed modes are not stored here; ShowModes reads them from PropertyManager and has
 * to run after they change. Scores and prop counts live in the record of GlobalManager, which must
 * exist before these methods run.
 */
#include "games/brisko/game/GameUIManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "games/brisko/game/GameUIPropertyPanel.h"
#include "games/brisko/game/GameUIScorePanel.h"
#include "games/brisko/game/PropertyManager.h"
#include "games/brisko/game/TGameManager.h"
#include "games/brisko/game/windows/GameUIBackLifePanelPanel.h"
#include "games/brisko/game/windows/GameUINewHandPanel.h"
#include "games/brisko/game/windows/GameUIPausePanel.h"
#include "games/brisko/game/windows/GameUIRewardWindowPanel.h"
#include "games/brisko/game/windows/GameUIScoreGivePropertyPanel.h"
#include "games/brisko/game/windows/GameUISettleAccountPanel.h"
#include "games/brisko/hub/GlobalManager.h"
#include "games/brisko/records/KeepFileManager.h"
#include "games/brisko/shop/GameUIPropertyWindowPanel.h"
#include "games/brisko/shop/GameUIShopPanel.h"
#include "games/brisko/shop/PropertyBuyModel.h"
#include "games/brisko/tips/GameUIGameOverTipsPanel.h"
#include "games/brisko/tips/GameUIPropertyTipsPanel.h"
#include "games/brisko/tips/GameUIRewardPropertyTipsPanel.h"
#include "games/brisko/tips/GameUITextTips2Panel.h"
#include "games/brisko/tips/GameUITips2Panel.h"
#include "games/brisko/tips/GameUITipsPanel.h"

namespace helvon::brisko {
namespace {

GameUIManager* theScreens = nullptr;

// Item ids, the same numbers that index the labels of the prop bar: 2 is the hammer, 3 the
// refresh, 4 the bomb.
constexpr int kHammer = 2;
constexpr int kBomb = 4;

void SetShown(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

GameDataManager& Record() {
    return GlobalManager::Instance()->Record();
}

CurrentGamingData& Game() {
    return Record().currentGamingData;
}

// The day in one fixed text form, handed to both reward tables with the score or the chain length.
std::string Today() {
    return Time::Now().Format("%Y-%m-%d");
}

}  // namespace

GameUIManager* GameUIManager::Instance() {
    return theScreens;
}

void GameUIManager::OnCreate() {
    theScreens = this;
}

// Clears the pointer only when it is still this object's, so a manager that has already taken over
// stays reachable.
void GameUIManager::OnDestroy() {
    if (theScreens == this) theScreens = nullptr;
}

// The board calls this last in its start, after a saved game is restored, so the score, the counts
// and the lost state read here are those of the resumed game.
void GameUIManager::GameStarted() {
    // Hidden directly, not through ShowOrHideHammerEffect and its twin, so no task is started that
    // would touch the prop bar.
    for (const Ref<SceneObject>& panel : {hammerEffect, bombEffect}) SetShown(panel, false);
    if (gameUINewHandPanel) gameUINewHandPanel->ShowOnFirstGame();
    UpdateScore();
    UpdatePropertyNumberUI();
    // A game saved on its way to the shop for a revive is lost as it stands: it comes back at the revive window.
    if (Game().IsBuyBackLifeInGaming == 1) Game().isGameOver = true;
    if (Game().isGameOver && gameUITipsPanel && gameUITipsPanel->gameUIGameOverTipsPanel)
        gameUITipsPanel->gameUIGameOverTipsPanel->ShowGameOver();
}

// The panel adds the points itself, so they are added here only when there is no panel; doing both
// would count them twice.
void GameUIManager::UpdateCurrentScoreAndHistory(int points) {
    if (gameUIScorePanel)
        gameUIScorePanel->UpdateCurrentScoreAndHistory(points);
    else
        Game().AddScore(points);
}

void GameUIManager::ScoreReached(int score) {
    Reward(GlobalManager::Instance()->Tables().scoreGivePropertyManager->ScoreGiveProperty(score, Game(), Today()));
}

bool GameUIManager::ChainReached(int merges) {
    return Reward(
        GlobalManager::Instance()->Tables().seriesHitGivePropertyManager->SeriesHitTimesGiveProperty(merges, Today()));
}

// Puts the props won into the record, then shows them. True means that the window opened, not that
// something was won: without the window panel the props are granted and the result is still false.
// ChainReached hands this on to the board, which places its praise by it.
bool GameUIManager::Reward(const std::vector<Grant>& grants) {
    std::vector<Grant> props;
    // Grants with an id below 2 are dropped here. Of the ids 1, 2 and 4, only 2 and 4 go on; a
    // lone 1 leaves the list empty, and nothing is saved or shown.
    std::ranges::copy_if(grants, std::back_inserter(props), [](const Grant& grant) { return grant.id >= 2; });
    if (props.empty()) return false;
    GlobalManager* hub = GlobalManager::Instance();
    const std::vector<int> capped = Record().UpdateProperty(props, hub->Tables().propertyMaxNumber);
    // The reward is kept with the running game that won it, at the end of its chain: a close before then plays the
    // chain to its end and keeps both; a kill loses both, and the placement may win it again.
    if (TGameManager* board = TGameManager::Instance())
        board->GetBoard().SaveSoon();
    else
        hub->SaveRecord();
    UpdatePropertyNumberUI();
    // The ids that UpdateProperty returns index the name table directly, so each must have an
    // entry there.
    for (const int id : capped)
        ShowRewardTip(hub->Tables().propertyIdToNameDic[static_cast<size_t>(id)] + ",The limit has been reached");
    if (!gameUIScoreGivePropertyPanel) return false;
    gameUIScoreGivePropertyPanel->ShowOrHideScoreGiveProperty(true, props);
    return true;
}

void GameUIManager::UpdatePropertyNumberUI() {
    if (gameUIPropertyPanel) gameUIPropertyPanel->UpdatePropertyNumberUI();
}

void GameUIManager::ShowRewardTip(const std::string& name) const {
    if (gameUITipsPanel && gameUITipsPanel->gameUIRewardPropertyTipsPanel)
        gameUITipsPanel->gameUIRewardPropertyTipsPanel->ShowTips(name);
}

void GameUIManager::ShowTextTip(const std::string& content) const {
    if (gameUITips2Panel && gameUITips2Panel->gameUITextTips2Panel)
        gameUITips2Panel->gameUITextTips2Panel->ShowTips(content);
}

void GameUIManager::ShowPropertyUses() const {
    if (gameUITipsPanel && gameUITipsPanel->gameUIPropertyTipsPanel)
        gameUITipsPanel->gameUIPropertyTipsPanel->ShowPropertyNumber(Game().nowPropertyUseNumberCurrentLevel);
}

// Tells whether a tap on a prop may go on to arm it, and shows the uses left. It does not check
// that uses remain: HammerProperty and BombProperty do, and arm nothing when there are none, so
// the player still sees the tip. A true result also means that PropertyManager exists, which the
// callers rely on.
bool GameUIManager::ArmProp(int itemId) {
    // A prop that the player does not own only clicks; one that this game may no longer use only tells so.
    const PropertyManager* props = PropertyManager::Instance();
    // The null test must stay first, as the next one goes through the pointer. PropCount's result
    // is dereferenced unchecked, so the id must be one that has a count.
    if (!props || props->IsBombPending() || Game().isGameOver || *Record().PropCount(itemId) <= 0) return false;
    ShowPropertyUses();
    return true;
}

void GameUIManager::OnHammerButtonClick() {
    if (!ArmProp(kHammer)) return;
    // Arming the hammer disarms the bomb, so both overlays may have to change; ShowModes works
    // that out from the flags.
    PropertyManager::Instance()->HammerProperty();
    ShowModes();
}

void GameUIManager::OnBombButtonClick() {
    if (!ArmProp(kBomb)) return;
    PropertyManager::Instance()->BombProperty();
    ShowModes();
}

void GameUIManager::OnRefreshButtonClick() {
    PropertyManager* props = PropertyManager::Instance();
    if (!props || props->IsBombPending() || Game().isGameOver || Record().refreshPropertyNumber <= 0) return;
    // May refuse while the queue still moves or when no uses are left, and then spends nothing.
    // The counts are redrawn either way, and the tip comes after the call so that it shows the
    // uses as they stand then.
    props->RefreshProperty();
    UpdatePropertyNumberUI();
    ShowPropertyUses();
}

// Brings the overlays in line with the armed flags and leaves alone those that already match.
// Going from hammer to bomb, the hammer's overlay goes first and asks for the bar to return, then
// the bomb's overlay comes and asks for it to hide, so the later request leaves the bar hidden.
void GameUIManager::ShowModes() {
    // Only a mode that comes or goes moves the prop bar; the one that goes first, so that one that comes hides it.
    const PropertyManager* props = PropertyManager::Instance();
    const bool hammer = props && props->IsHammerClick;
    const bool bomb = props && props->IsBombClick;
    // A missing overlay counts as unchanged, so its mode never moves the prop bar.
    const auto changes = [](const Ref<SceneObject>& mode, bool shown) { return mode && mode->IsActiveSelf() != shown; };
    if (changes(hammerEffect, hammer) && !hammer) ShowOrHideHammerEffect(false);
    if (changes(bombEffect, bomb) && !bomb) ShowOrHideBombEffect(false);
    if (changes(hammerEffect, hammer)) ShowOrHideHammerEffect(true);
    if (changes(bombEffect, bomb)) ShowOrHideBombEffect(true);
}

void GameUIManager::ShowOrHideHammerEffect(bool show) {
    SetShown(hammerEffect, show);
    StartTask(ShowPropBarAfterFrame(!show));
}

void GameUIManager::ShowOrHideBombEffect(bool show) {
    SetShown(bombEffect, show);
    StartTask(ShowPropBarAfterFrame(!show));
}

// The wanted state is fixed when the task starts, not read again at the end of the frame, so the
// order in which these tasks are started decides how the bar ends up.
Task GameUIManager::ShowPropBarAfterFrame(bool shown) {
    // A mode stands above the prop bar, which it hides while it shows and brings back when it goes.
    co_await EndOfFrame();
    if (gameUIPropertyPanel) gameUIPropertyPanel->GetObject().SetActive(shown);
}

void GameUIManager::OnCancelHammerButtonClick() {
    // Also from a press beside the pieces, armed or not: the prop bar comes back, beside a bomb mode that stays.
    if (PropertyManager* props = PropertyManager::Instance()) props->CancelHammerProperty();
    // Called directly because ShowModes would skip an overlay that is already hidden, and the prop
    // bar would then not come back.
    ShowOrHideHammerEffect(false);
}

void GameUIManager::OnCancelBombButtonClick() {
    // During a bomb's half second the cancel is refused and the flag stays set, so ShowModes keeps
    // the overlay up.
    if (PropertyManager* props = PropertyManager::Instance()) props->CancelBombProperty();
    ShowModes();
}

void GameUIManager::ShowGameOver() {
    // Disarms before ShowModes reads the flags; a bomb already going off stays armed and keeps its
    // overlay until it is done.
    if (PropertyManager* props = PropertyManager::Instance()) props->CancelAll();
    ShowModes();
    if (gameUITipsPanel && gameUITipsPanel->gameUIGameOverTipsPanel)
        gameUITipsPanel->gameUIGameOverTipsPanel->ShowGameOver();
}

void GameUIManager::ShowRevive() {
    if (gameUIBackLifePanelPanel) gameUIBackLifePanelPanel->OpenBackLifeButtonClick();
}

void GameUIManager::OnShopClosed() {
    if (gameUIBackLifePanelPanel) gameUIBackLifePanelPanel->OnShopClosed();
}

// Saves according to how the game ended, then stops the board and changes scene. A finished game
// loses its resume mark and its running data is reset for a new start; a running one has its chain
// played to the end and is saved with its board.
void GameUIManager::LeaveFor(const char* scene, bool finished) {
    GlobalManager* hub = GlobalManager::Instance();
    TGameManager* board = TGameManager::Instance();
    hub->SaveRecord();
    if (finished) {
        hub->keepFileManager.SaveIsValidKeepForGamingData(false);
        hub->InitGameDataForNewStart();
    } else if (board) {
        board->SaveBeforeLeaving();
    }
    // Has to follow SaveBeforeLeaving: it marks the board as leaving, and from then on the board
    // refuses to save.
    if (board) board->ClearCacheList();
    hub->LoadScene(scene);
}

// The panels put themselves into their fields at run time and are registered without the Content
// mark, which the two overlays and the button handlers carry.
REFLECT(GameUIManager, Component) {
    type.field("gameUIScorePanel", &GameUIManager::gameUIScorePanel)
        .field("gameUIPropertyPanel", &GameUIManager::gameUIPropertyPanel)
        .field("gameUIPausePanel", &GameUIManager::gameUIPausePanel)
        .field("gameUISettleAccountPanel", &GameUIManager::gameUISettleAccountPanel)
        .field("gameUINewHandPanel", &GameUIManager::gameUINewHandPanel)
        .field("gameUIBackLifePanelPanel", &GameUIManager::gameUIBackLifePanelPanel)
        .field("gameUIScoreGivePropertyPanel", &GameUIManager::gameUIScoreGivePropertyPanel)
        .field("gameUIRewardWindowPanel", &GameUIManager::gameUIRewardWindowPanel)
        .field("gameUITipsPanel", &GameUIManager::gameUITipsPanel)
        .field("gameUITips2Panel", &GameUIManager::gameUITips2Panel)
        .field("gameUIShopPanel", &GameUIManager::gameUIShopPanel)
        .field("gameUIPropertyWindowPanel", &GameUIManager::gameUIPropertyWindowPanel)
        .field("hammerEffect", &GameUIManager::hammerEffect, Content)
        .field("bombEffect", &GameUIManager::bombEffect, Content)
        .method("OnHammerButtonClick", &GameUIManager::OnHammerButtonClick, Content)
        .method("OnBombButtonClick", &GameUIManager::OnBombButtonClick, Content)
        .method("OnRefreshButtonClick", &GameUIManager::OnRefreshButtonClick, Content)
        .method("OnCancelHammerButtonClick", &GameUIManager::OnCancelHammerButtonClick, Content)
        .method("OnCancelBombButtonClick", &GameUIManager::OnCancelBombButtonClick, Content);
}

}  // namespace helvon::brisko
