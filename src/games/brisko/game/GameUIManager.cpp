#include "games/brisko/game/GameUIManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "games/brisko/game/GameUIPropertyPanel.h"
#include "games/brisko/game/GameUIScorePanel.h"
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

void GameUIManager::OnDestroy() {
    if (theScreens == this) theScreens = nullptr;
}

void GameUIManager::GameStarted() {
    for (const Ref<SceneObject>& panel : {hammerEffect, bombEffect}) SetShown(panel, false);
    if (gameUINewHandPanel) gameUINewHandPanel->ShowOnFirstGame();
    UpdateScore();
    UpdatePropertyNumberUI();
    // A game saved on its way to the shop for a revive is lost as it stands: it comes back at the revive window.
    if (Game().IsBuyBackLifeInGaming == 1) Game().isGameOver = true;
    if (Game().isGameOver && gameUITipsPanel && gameUITipsPanel->gameUIGameOverTipsPanel)
        gameUITipsPanel->gameUIGameOverTipsPanel->ShowGameOver();
}

void GameUIManager::UpdateCurrentScoreAndHistory(int points) {
    if (gameUIScorePanel)
        gameUIScorePanel->UpdateCurrentScoreAndHistory(points);
    else
        Game().AddScore(points);
}

void GameUIManager::ScoreReached(int score) {
    Reward(GlobalManager::Instance()->Tables().scoreRewards->ScoreGiveProperty(score, Game(), Today()));
}

bool GameUIManager::ChainReached(int merges) {
    return Reward(GlobalManager::Instance()->Tables().chainRewards->SeriesHitTimesGiveProperty(merges, Today()));
}

bool GameUIManager::Reward(const std::vector<Grant>& grants) {
    std::vector<Grant> props;
    std::ranges::copy_if(grants, std::back_inserter(props), [](const Grant& grant) { return grant.id >= 2; });
    if (props.empty()) return false;
    GlobalManager* hub = GlobalManager::Instance();
    const std::vector<int> capped = PropertyBuyModel::GrantProps(Record(), props, hub->Tables());
    hub->SaveRecord();  // The reward is kept at once, not at the end of the chain.
    UpdatePropertyNumberUI();
    for (const int id : capped)
        ShowRewardTip(hub->Tables().names[static_cast<size_t>(id)] + ",The limit has been reached");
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

bool GameUIManager::ArmProp(int itemId) {
    // A prop that the player does not own only clicks; one that this game may no longer use only tells so.
    if (bombPending_ || Game().isGameOver || *Record().PropCount(itemId) <= 0) return false;
    ShowPropertyUses();
    return Game().IsCanUseProperty();
}

void GameUIManager::OnHammerButtonClick() {
    if (!ArmProp(kHammer)) return;
    bombArmed_ = false;
    hammerArmed_ = true;
    ShowModes();
}

void GameUIManager::OnBombButtonClick() {
    if (!ArmProp(kBomb)) return;
    hammerArmed_ = false;
    bombArmed_ = true;
    ShowModes();
}

void GameUIManager::OnRefreshButtonClick() {
    if (bombPending_ || Game().isGameOver || Record().refreshPropertyNumber <= 0) return;
    if (Game().IsCanUseProperty()) {
        Game().TotalPropertyUseNumberPerLevelMinus1();
        --Record().refreshPropertyNumber;
        TGameManager::Instance()->GetBoard().DropFirstNumber();
        SavePropUse();
    }
    UpdatePropertyNumberUI();
    ShowPropertyUses();
}

void GameUIManager::UsePropOn(int piece) {
    Board& board = TGameManager::Instance()->GetBoard();
    if (hammerArmed_) {
        OnCancelHammerButtonClick();
        --Record().hammerPropertyNumber;
        Game().TotalPropertyUseNumberPerLevelMinus1();
        board.Hammer(piece);
        SavePropUse();
        UpdatePropertyNumberUI();
        return;
    }
    if (!bombArmed_ || bombPending_) return;  // Presses during the bomb's half second are refused.
    bombPending_ = true;
    board.BombProp(piece, [this](bool blasted) {
        bombPending_ = false;
        // A piece that left the board within the half second takes nothing with it: the bomb stays armed.
        if (!blasted) return;
        OnCancelBombButtonClick();
        --Record().bombPropertyNumber;
        Game().TotalPropertyUseNumberPerLevelMinus1();
        SavePropUse();
        UpdatePropertyNumberUI();
    });
}

void GameUIManager::HammerOnFrame() {
    // Also while the frame is still on its way to the piece, when nothing goes.
    TGameManager::Instance()->GetBoard().HammerOnFrame();
    OnCancelHammerButtonClick();
    --Record().hammerPropertyNumber;
    Game().TotalPropertyUseNumberPerLevelMinus1();
    SavePropUse();
    UpdatePropertyNumberUI();
}

void GameUIManager::SavePropUse() {
    // A prop changes the record and the board together; a close right after it keeps both or neither.
    if (TGameManager* board = TGameManager::Instance())
        board->SaveGameDataInGaming();
    else
        GlobalManager::Instance()->SaveRecord();
}

void GameUIManager::CancelProps() {
    // A tap beside the pieces disarms the hammer; the bomb stays armed until its own cancel.
    OnCancelHammerButtonClick();
}

void GameUIManager::ShowModes() {
    SetShown(hammerEffect, hammerArmed_);
    SetShown(bombEffect, bombArmed_);
    StartTask(ShowPropBarAfterFrame());
}

Task GameUIManager::ShowPropBarAfterFrame() {
    // A mode stands in the place of the prop bar, which comes back with the end of the mode.
    co_await EndOfFrame();
    if (gameUIPropertyPanel) gameUIPropertyPanel->GetObject().SetActive(!hammerArmed_ && !bombArmed_);
}

void GameUIManager::OnCancelHammerButtonClick() {
    hammerArmed_ = false;
    ShowModes();
}

void GameUIManager::OnCancelBombButtonClick() {
    if (bombPending_) return;
    bombArmed_ = false;
    ShowModes();
}

void GameUIManager::ShowGameOver() {
    hammerArmed_ = bombArmed_ = false;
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

void GameUIManager::LeaveFor(const char* scene, bool finished) {
    GlobalManager* hub = GlobalManager::Instance();
    TGameManager* board = TGameManager::Instance();
    hub->SaveRecord();
    if (finished) {
        KeepFileManager::SetResumable(false);
        hub->InitGameDataForNewStart();
    } else if (board) {
        board->SaveGameDataInGaming();
    }
    if (board) board->ClearCacheList();
    hub->LoadScene(scene);
}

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
